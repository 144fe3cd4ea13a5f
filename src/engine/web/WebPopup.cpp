/*
 * Puts one web view at a time on the stage and holds it weakly, so a view removed elsewhere reads
 * as none.
 */
#include "engine/web/WebPopup.hpp"

#include "engine/Engine.hpp"

namespace engine {

WebView& WebPopup::show(std::string url, WebViewOptions options)
{
    cancel();
    auto& view = engine_.stage.panels.add<WebView>(engine_, std::move(options));
    view.request(std::move(url));
    view_ = view;
    return view;
}

bool WebPopup::cancel()
{
    if (!view_)
        return false;
    view_->removeSelf();
    view_.reset();
    return true;
}

} // namespace engine
