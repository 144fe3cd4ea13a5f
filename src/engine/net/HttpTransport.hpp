// Private to the engine: HTTP exchanges on libcurl's multi interface, which never waits unless it is told to.
#pragma once

#include "engine/net/HttpMessage.hpp"

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

/// Carries any number of transfers, and must outlive them.
class HttpTransport {
public:
    HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;
    ~HttpTransport();

    /// Does what can be done without waiting.
    void advance();
    /// Sleeps until there is something to do, or the time is up.
    void awaitActivity(std::chrono::milliseconds limit);

private:
    friend class HttpTransfer;

    CURLM* multi_ = nullptr;
};

/// One exchange. Destroying it breaks the exchange off.
class HttpTransfer {
public:
    HttpTransfer(HttpTransport& transport, const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    bool isDone() const { return isDone_; }
    HttpResponse takeResponse() { return std::move(response_); }

private:
    friend class HttpTransport;

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);

    CURLcode start(const HttpRequest& request);
    void finish(CURLcode result);

    HttpTransport& transport_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpResponse response_;
    bool isDone_ = false;
};

} // namespace engine
