// What is sent to a web server, and what comes back.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { get, post, put };

/// "GET", "POST" or "PUT".
constexpr std::string_view nameOf(HttpMethod method)
{
    return method == HttpMethod::get ? "GET" : method == HttpMethod::post ? "POST" : "PUT";
}

/// Names with their values.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// An http or https address. Any other fails; an empty one fails without a trace.
    std::string url;
    HttpMethod method = HttpMethod::get;
    HttpHeaders headers;
    /// Of a POST or a PUT. It counts as a form unless a header names another type.
    std::string body;
    /// For the whole exchange, in milliseconds of real time.
    int timeout = 30'000;
};

struct HttpResponse {
    /// No whole answer came, or a download could not be stored.
    bool isError = false;
    /// 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Why `isError` is set, in words.
    std::string error;

    /// No answer, or one in which the server refuses.
    bool hasFailed() const { return isError || status >= 400; }
};

} // namespace engine
