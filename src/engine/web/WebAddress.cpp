/*
 * Tells web addresses from others and joins a link to its page's address with libcurl.
 */
#include "engine/web/WebPage.hpp"

#include <curl/curl.h>

namespace engine {

bool isWebAddress(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string resolveAddress(const std::string& base, const std::string& link)
{
    // A colon counts as a scheme's end only before any slash, query or fragment: mailto:me has
    // one, while page?at=1:2 is relative.
    const std::size_t mark = link.find_first_of(":/?#");
    if (mark != std::string::npos && link[mark] == ':')
        return link; // It has a scheme of its own.

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* joined = nullptr;
    // The base goes in first, since curl resolves the second address against it.
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), CURLU_URLENCODE) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &joined, 0) != CURLUE_OK)
        return link;
    return std::unique_ptr<char, decltype(&curl_free)>(joined, curl_free).get();
}

} // namespace engine
