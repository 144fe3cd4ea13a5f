/*
 * Runs each exchange as a libcurl easy handle attached to one shared multi handle. `start` checks
 * the texts, sets the options and adds the handle; `advance` moves all transfers on and passes the
 * result of a finished one to its `finish`. Received bytes gather in the response until then. A
 * transfer that cannot start is finished at once with its error, so its owner sees it as done like
 * any other.
 */
#include "engine/net/HttpTransport.hpp"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr std::size_t kMaxBodySize = 16 << 20;

/// A line break would start a header of the sender's choosing, and a zero byte would cut the text short.
bool isOneLine(std::string_view text)
{
    using namespace std::string_view_literals;
    return text.find_first_of("\r\n\0"sv) == std::string_view::npos;
}

/// No proxy can reach this machine's loopback, so it is added to the hosts that the user has exempted.
std::string hostsWithoutProxy()
{
    std::string loopback = "localhost,127.0.0.0/8,::1";
    // The first variable that is set and not empty decides. libcurl takes "*" for every host only
    // when it stands alone, so it is passed on without the loopback names.
    for (const char* variable : {"no_proxy", "NO_PROXY"})
        if (const char* hosts = std::getenv(variable); hosts && *hosts)
            return std::string_view(hosts) == "*" ? hosts : loopback + "," + hosts;
    return loopback;
}

} // namespace

HttpTransport::HttpTransport()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpTransport::~HttpTransport()
{
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpTransport::advance()
{
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        void* transfer = nullptr;
        // The pointer that `start` stored leads from libcurl's handle back to its transfer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            static_cast<HttpTransfer*>(transfer)->finish(message->data.result);
    }
}

void HttpTransport::awaitActivity(std::chrono::milliseconds limit)
{
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

HttpTransfer::HttpTransfer(HttpTransport& transport, const HttpRequest& request) : transport_(transport)
{
    if (const CURLcode result = start(request); result != CURLE_OK)
        finish(result);
}

HttpTransfer::~HttpTransfer()
{
    // The easy handle leaves the multi handle before it is freed. The header list goes last,
    // because libcurl uses it without copying it.
    curl_multi_remove_handle(transport_.multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

CURLcode HttpTransfer::start(const HttpRequest& request)
{
    if (!isOneLine(request.url))
        return CURLE_URL_MALFORMAT;
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        if (!isOneLine(line))
            return CURLE_BAD_FUNCTION_ARGUMENT;
        headers_ = curl_slist_append(headers_, line.c_str());
    }

    CURLcode result = CURLE_OK;
    // The first option that fails stops those after it and becomes the result.
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK)
            result = curl_easy_setopt(easy_, option, value);
    };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_HTTPHEADER, headers_);
    set(CURLOPT_TIMEOUT_MS, long{request.timeout});
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // Breaking off must not wait for a name server that does not answer.
    // The size must be set before the body is copied; without it libcurl would copy only up to the
    // first zero byte. Setting the body also makes the request a POST.
    if (request.method != HttpMethod::get) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // Only the name of the method changes; the body still travels as that of a POST.
    if (request.method == HttpMethod::put)
        set(CURLOPT_CUSTOMREQUEST, "PUT");

    if (result == CURLE_OK && curl_multi_add_handle(transport_.multi_, easy_) != CURLM_OK)
        return CURLE_FAILED_INIT;
    return result;
}

std::size_t HttpTransfer::receive(char* data, std::size_t size, std::size_t count, void* transfer)
{
    std::string& body = static_cast<HttpTransfer*>(transfer)->response_.body;
    const std::size_t length = size * count;
    // A body of exactly 16777216 bytes still passes; one byte more does not.
    if (body.size() + length > kMaxBodySize)
        return 0; // Taking less than was offered fails the transfer.
    body.append(data, length);
    return length;
}

void HttpTransfer::finish(CURLcode result)
{
    isDone_ = true;
    if (result != CURLE_OK) {
        // Replaces the whole response, so no part of a broken-off body is handed over and the
        // status stays 0.
        response_ = {.isError = true, .error = curl_easy_strerror(result)};
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
}

} // namespace engine
