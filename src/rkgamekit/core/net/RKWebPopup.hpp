// The web popup as the library shows it. A simulator has no web view, so there a grey rectangle of the popup's frame
// stands in for it; elsewhere each call goes to the engine's popup.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "engine/web/WebPopup.hpp"

#include <string>

namespace rk {

struct RKWebPopupServices {
    engine::WebPopup& popup;
    /// Where the stand-in goes.
    engine::Group& layer;
    bool simulator = false;
};

class RKWebPopup {
public:
    explicit RKWebPopup(RKWebPopupServices services) : services_(services) {}

    /// The stand-in of the popup that shows gives way to the new one.
    void show(std::string url, engine::WebViewOptions options);
    /// Removes the stand-in when it is on the screen, and otherwise the engine's popup.
    void cancel();

private:
    RKWebPopupServices services_;
    engine::Weak<engine::Rect> standIn_;
};

} // namespace rk
