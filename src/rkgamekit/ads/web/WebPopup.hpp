// Shows an ad's page, from a file of the temporary directory. The page may load that file and no other; any other link
// is refused, and opens in the system a moment later.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/ads/AdServices.hpp"

#include <functional>
#include <optional>
#include <string>

namespace rk {

/// From a tap on a link to its opening, in ms, so that no view is removed inside its own callback.
inline constexpr double kLinkDelay = 10;

struct WebPopupOptions {
    engine::Bounds frame;
    bool hasBackground = false;
    /// Covers the rest of the screen too.
    bool isModal = false;
    /// With it, the popup has a close button, which closes it and then calls this.
    std::function<void()> onCloseButton;
    /// Called when a link is tapped, and when it is about to open.
    std::function<void()> onLinkTapped;
    std::function<void()> onLinkOpening;
};

class WebPopup : public engine::Tracked {
public:
    WebPopup(const AdServices& services, std::string fileName) : services_(services), fileName_(std::move(fileName)) {}

    /// Replaces the page that shows.
    void show(const std::string& page, const WebPopupOptions& options);
    /// Tells whether it was open.
    bool close();

    /// Whether the address is that of the popup's own file.
    bool isOwnFile(std::string_view url) const;

private:
    bool mayLoad(const std::string& url, const WebPopupOptions& options);

    const AdServices& services_;
    std::string fileName_;
    engine::Weak<engine::Group> layer_;
};

} // namespace rk
