// The app's web popup: one web view over the whole game, in the panels' layer. Showing another replaces it.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/web/WebView.hpp"

#include <string>

namespace engine {

class Engine;

class WebPopup {
public:
    explicit WebPopup(Engine& engine) : engine_(engine) {}
    WebPopup(const WebPopup&) = delete;
    WebPopup& operator=(const WebPopup&) = delete;

    /// Shows a view of the options' frame in place of the one that shows; the address loads in a later frame.
    WebView& show(std::string url, WebViewOptions options);
    /// Removes the popup. Tells whether one was showing.
    bool cancel();

    /// The popup that shows, or null.
    WebView* view() const { return view_.get(); }

private:
    Engine& engine_;
    Weak<WebView> view_;
};

} // namespace engine
