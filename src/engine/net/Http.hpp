// Requests to web servers. No call waits for the network: each answer comes in a later frame, on the game's thread.
#pragma once

#include "engine/base/ErrorBoundary.hpp"
#include "engine/base/Signal.hpp"
#include "engine/files/Files.hpp"
#include "engine/net/HttpMessage.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpTransport;

class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    Http(Files& files, ErrorBoundary& errors);
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    ~Http();

    /// Calls the listener, if there is one, once. The request is dropped when the owner ends or the connection is cut.
    Connection request(Lifetime owner, HttpRequest request, Listener listener = {});
    Connection get(Lifetime owner, std::string url, Listener listener);
    /// Stores the body in a file, in place of handing it over. A response that has failed leaves the file alone.
    Connection download(Lifetime owner, HttpRequest request, std::string fileName, Directory directory,
                        Listener listener);

    /// Raised with each request that has an address, as it is made.
    Signal<void(const HttpRequest&), Http> sent;

    // The host's side.

    /// Whether some request has not been answered yet.
    bool isBusy() const { return !calls_.empty(); }
    /// Moves the transfers on, and hands over the answers that have come, in the order of their requests.
    void update();
    /// Blocks until every answer is ready for the next `update`, or that much real time has passed. Tells which.
    bool awaitAnswers(std::chrono::milliseconds limit);

private:
    struct Call;

    void dropAbandonedCalls();

    Files& files_;
    ErrorBoundary& errors_;
    std::unique_ptr<HttpTransport> transport_; // Made by the first request that has an address.
    std::vector<std::shared_ptr<Call>> calls_;
};

} // namespace engine
