/*
 * Keeps a list of calls, each joining a listener and its connection's link to a transfer, and
 * settles them frame by frame. A request only starts its transfer; `update` drops the calls that
 * nobody waits for any more, moves the transfers on and hands the finished answers to their
 * listeners. A download is an ordinary request whose listener is wrapped in one that first writes
 * the body to a file.
 */
#include "engine/net/Http.hpp"

#include "engine/net/HttpTransport.hpp"

#include <algorithm>

namespace engine {

struct Http::Call : Connection::Link {
    Listener listener;
    /// Null for a request without an address.
    std::unique_ptr<HttpTransfer> transfer;

    // A call without a transfer is done from the start, so the next `update` answers it with an
    // error.
    bool isDone() const { return !transfer || transfer->isDone(); }
    HttpResponse takeResponse() const
    {
        return transfer ? transfer->takeResponse() : HttpResponse{.isError = true, .error = "no address"};
    }
};

Http::Http(Files& files, ErrorBoundary& errors) : files_(files), errors_(errors) {}

Http::~Http() = default;

Connection Http::request(Lifetime owner, HttpRequest request, Listener listener)
{
    const auto call = std::make_shared<Call>(Connection::Link{std::move(owner)}, std::move(listener));
    if (!request.url.empty()) {
        if (!transport_)
            transport_ = std::make_unique<HttpTransport>();
        call->transfer = std::make_unique<HttpTransfer>(*transport_, request);
        sent.emit(request);
    }
    calls_.push_back(call);
    return Connection(call);
}

Connection Http::get(Lifetime owner, std::string url, Listener listener)
{
    return request(std::move(owner), {.url = std::move(url)}, std::move(listener));
}

Connection Http::download(Lifetime owner, HttpRequest request, std::string fileName, Directory directory,
                          Listener listener)
{
    auto store = [this, fileName = std::move(fileName), directory,
                  listener = std::move(listener)](const HttpResponse& received) {
        HttpResponse response{.isError = received.isError, .status = received.status, .error = received.error};
        if (!received.hasFailed()) {
            if (const auto failure = files_.write(fileName, directory, received.body)) {
                if (failure->step != FileStep::open) // Half a file must not pass for the download.
                    files_.remove(fileName, directory);
                response.isError = true;
                response.error = failure->code.message();
            }
        }
        if (listener)
            listener(response);
    };
    return this->request(std::move(owner), std::move(request), std::move(store));
}

void Http::update()
{
    if (calls_.empty())
        return;
    dropAbandonedCalls();
    if (transport_)
        transport_->advance();

    // Listeners may make requests of their own, which wait for a later frame.
    std::vector<std::shared_ptr<Call>> answered;
    std::ranges::copy_if(calls_, std::back_inserter(answered), &Call::isDone);
    // Answered calls leave the list before any listener runs, since a listener may call `request`
    // and so add to `calls_`.
    std::erase_if(calls_, std::mem_fn(&Call::isDone));
    for (const auto& call : answered)
        if (call->isLive() && call->listener)
            errors_.run([&] { call->listener(call->takeResponse()); });
}

bool Http::awaitAnswers(std::chrono::milliseconds limit)
{
    using RealClock = std::chrono::steady_clock;
    const auto deadline = RealClock::now() + limit;
    dropAbandonedCalls();
    while (!std::ranges::all_of(calls_, &Call::isDone)) {
        // Rounded up, so that a remaining 0.4 milliseconds waits for one instead of counting as
        // none.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - RealClock::now());
        if (left.count() <= 0)
            return false;
        // A call that is not done has a transfer, so `transport_` exists here.
        transport_->awaitActivity(left);
        transport_->advance();
    }
    return true;
}

void Http::dropAbandonedCalls()
{
    std::erase_if(calls_, std::not_fn(&Call::isLive));
}

} // namespace engine
