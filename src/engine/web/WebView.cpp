/*
 * Loads a page from the web or from the one file the app named, and scrolls it under a clipping
 * mask. Requests and tapped links both go through load, which asks the listener first and then
 * leads to show or fail. A failure only reports to the listener, so the page that was showing
 * stays.
 */
#include "engine/web/WebView.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "engine/web/WebPage.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A press that moves farther than this scrolls and no longer opens a link.
constexpr double kDragThreshold = 10;

std::string addressOf(const std::filesystem::path& file)
{
    return "file://" + file.string();
}

} // namespace

// The character after the path decides: for page.html, page.html?a=1 matches but page.html5 does
// not.
bool namesFile(std::string_view url, const std::filesystem::path& file)
{
    const std::string own = addressOf(file);
    return url.starts_with(own) && (url.size() == own.size() || url[own.size()] == '?' || url[own.size()] == '#');
}

WebView::WebView(Engine& engine, WebViewOptions options) : engine_(engine), options_(std::move(options))
{
    const Bounds& frame = options_.frame;
    const Bounds area{0, 0, frame.width(), frame.height()};
    setPosition({frame.xMin, frame.yMin});
    mask = Mask{.size = {area.width(), area.height()}, .x = area.center().x, .y = area.center().y};
    add<Rect>(mask->size, area.center()).setFillColor(options_.hasBackground ? kWhite : kTransparent);

    touch.connect(*this, std::bind_front(&WebView::touched, this));
    // Taps and pinches are claimed without effect, so that they do not pass to what lies below.
    tap.connect(*this, [](const TapEvent&) { return true; });
    pinch.connect(*this, [](const PinchEvent&) { return true; });
}

WebView::~WebView() = default;

void WebView::request(std::string url)
{
    loading_ = engine_.timers.performWithDelay(lifetime(), 0, [this, url = std::move(url)] { load(url); });
}

void WebView::requestFile(const std::string& name, Directory directory)
{
    // Splits help.html?a=1 into help.html and ?a=1. Without a question mark the position becomes
    // the name's length, which leaves an empty query.
    const std::size_t query = std::min(name.find('?'), name.size());
    ownFile_ = {name.substr(0, query), directory};
    request(addressOf(engine_.files.pathForFile(ownFile_->first, directory)) + name.substr(query));
}

void WebView::load(const std::string& url)
{
    // The listener may remove this view while it answers, so hasEnded is checked after the call.
    if ((options_.listener && !options_.listener({url})) || hasEnded())
        return;

    // The address is compared with the app's own file, so a page's link to another local file ends
    // in the last branch.
    if (ownFile_ && namesFile(url, engine_.files.pathForFile(ownFile_->first, ownFile_->second))) {
        if (const auto html = engine_.files.read(ownFile_->first, ownFile_->second))
            show(url, *html);
        else
            fail(url, kWebErrorNoSuchFile, "The page could not be found.");
    } else if (url.empty() || isWebAddress(url)) {
        loading_ = engine_.http.get(lifetime(), url, std::bind_front(&WebView::received, this, url));
    } else {
        fail(url, kWebErrorCancelled, "This kind of address is not loaded.");
    }
}

void WebView::received(const std::string& url, const HttpResponse& response)
{
    if (response.isError)
        fail(url, kWebErrorNoConnection, "There is no connection right now. Please try again later.");
    else if (response.hasFailed())
        fail(url, kWebErrorBadServerResponse, "The page is not available right now.");
    else
        show(url, response.body);
}

void WebView::show(const std::string& url, const std::string& html)
{
    // The old page goes only now, when the new content is at hand.
    if (page_)
        page_->removeSelf();
    url_ = url;
    page_ = add<WebPage>(engine_, url, html, mask->size);
}

void WebView::fail(const std::string& url, int code, std::string message)
{
    if (options_.listener)
        options_.listener({url, code, std::move(message)});
}

bool WebView::touched(const TouchEvent& event)
{
    if (event.phase == TouchPhase::began && page_) {
        press_ = Press{event.id, page_->y};
        takeFocus(event.id);
    }
    if (!press_ || press_->id != event.id || !page_)
        return true;

    // Once a drag, always a drag: moving back to the start does not turn it into a tap.
    press_->isDrag |= std::hypot(event.x - event.xStart, event.y - event.yStart) > kDragThreshold;
    if (press_->isDrag) {
        // A page of 1000 in a view of 300 scrolls from 0 to -700; a shorter page stays at 0. The
        // height is read each time, since arriving pictures can change it.
        const double lowest = std::min(0.0, mask->size.height - page_->pageHeight());
        page_->y = std::clamp(press_->scrollAtStart + event.y - event.yStart, lowest, 0.0);
    }

    // The exchange clears the press however the touch ends, but only a proper end without a drag
    // follows a link.
    if (event.isOver() && !std::exchange(press_, std::nullopt)->isDrag && event.phase == TouchPhase::ended)
        if (const auto link = page_->linkAt(page_->contentToLocal(event.position())))
            load(*link);
    return true;
}

} // namespace engine
