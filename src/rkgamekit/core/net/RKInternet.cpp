/*
 * Sends one request on construction and takes its outcome as the answer to whether there is a
 * connection. Until then executeIfInternet queues its pairs of functions, and afterwards it runs
 * the fitting one at once.
 */
#include "rkgamekit/core/net/RKInternet.hpp"

#include "engine/base/Error.hpp"

#include <utility>

namespace rk {

RKInternet::RKInternet(RKInternetServices services) : webPopup(services.webPopup), errors_(services.errors)
{
    services.http.get(lifetime(), services.settings.address(kProbeHostKey, ""),
                      [this](const engine::HttpResponse& response) { answered(!response.isError); });
}

std::optional<bool> RKInternet::executeIfInternet(std::function<void()> online, std::function<void()> offline)
{
    if (!online || !offline)
        throw engine::Error("ERROR : RKInternet : executeIfInternet - both functions must be given");

    if (!internet_) {
        queue_.emplace_back(std::move(online), std::move(offline));
        return std::nullopt;
    }
    (*internet_ ? online : offline)();
    return internet_;
}

void RKInternet::answered(bool isOnline)
{
    // Set before the queue runs, so that a function which calls executeIfInternet again is served
    // at once.
    internet_ = isOnline;
    // Held here, since a function may end this object. One that fails must not keep the others from their answer.
    engine::ErrorBoundary& errors = errors_;
    const auto waiting = std::exchange(queue_, {});
    // Runs the newest entry first: queued as A, B, C, they run as C, B, A.
    for (auto entry = waiting.rbegin(); entry != waiting.rend(); ++entry)
        errors.run(isOnline ? entry->first : entry->second);
}

} // namespace rk
