// Whether the app can reach the web, asked once when this is made: a GET of the page under the build setting
// "internetProbeHost". Work that needs the answer waits for it in a queue. Without that setting nothing is sent, and
// the answer, offline, comes in a later frame like any other.
//
//     internet.executeIfInternet([this] { showOffers(); }, [this] { showOfflineNotice(); });
#pragma once

#include "engine/base/ErrorBoundary.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/host/BuildSettings.hpp"
#include "engine/net/Http.hpp"
#include "rkgamekit/core/net/RKWebPopup.hpp"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace rk {

struct RKInternetServices {
    engine::Http& http;
    const engine::BuildSettings& settings;
    engine::ErrorBoundary& errors;
    RKWebPopupServices webPopup;
};

class RKInternet : public engine::Tracked {
public:
    static constexpr const char* kProbeHostKey = "internetProbeHost";

    /// Starts the probe.
    explicit RKInternet(RKInternetServices services);

    /// Absent until the probe has answered. A server that answers at all, even to refuse, counts as online.
    std::optional<bool> internet() const { return internet_; }

    /// Calls `online` or `offline` now and tells which, or, before the probe has answered, queues both and tells
    /// nothing. When the answer comes the queue runs from its end: the latest call first.
    std::optional<bool> executeIfInternet(std::function<void()> online, std::function<void()> offline);

    RKWebPopup webPopup;

private:
    void answered(bool isOnline);

    engine::ErrorBoundary& errors_;
    std::optional<bool> internet_;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> queue_;
};

} // namespace rk
