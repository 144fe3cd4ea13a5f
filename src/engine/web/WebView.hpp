// Shows a web page: text, pictures and links, and no scripts. It scrolls by dragging.
//
// A page comes from outside, so it reaches no local file: only the app can make the view load one.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/files/Files.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class WebPage;
struct HttpResponse;

inline constexpr int kWebErrorCancelled = -999;
inline constexpr int kWebErrorNoConnection = -1009;
inline constexpr int kWebErrorBadServerResponse = -1011;
inline constexpr int kWebErrorNoSuchFile = -1100;

/// An address that is about to load, or, with an error code, one that has failed to.
struct WebRequest {
    std::string url;
    std::optional<int> errorCode;
    std::string errorMessage;
};

struct WebViewOptions {
    Bounds frame;
    /// White under the page; otherwise what lies below shows through.
    bool hasBackground = true;
    /// Answers whether the address may load. Without one, all may.
    std::function<bool(const WebRequest&)> listener;
};

/// Whether the address is that of the file, with or without a query or a fragment.
bool namesFile(std::string_view url, const std::filesystem::path& file);

class WebView : public Group {
public:
    WebView(Engine& engine, WebViewOptions options);
    ~WebView() override;

    // Loading starts in a later frame.
    void request(std::string url);
    /// The name may be followed by a query.
    void requestFile(const std::string& name, Directory directory);

    /// Of the page that shows.
    const std::string& url() const { return url_; }

private:
    struct Press {
        TouchId id = 0;
        double scrollAtStart = 0;
        bool isDrag = false;
    };

    void load(const std::string& url);
    void received(const std::string& url, const HttpResponse& response);
    void show(const std::string& url, const std::string& html);
    void fail(const std::string& url, int code, std::string message);
    bool touched(const TouchEvent& event);

    Engine& engine_;
    WebViewOptions options_;
    std::string url_;
    /// The one local file that the view may load.
    std::optional<std::pair<std::string, Directory>> ownFile_;
    Weak<WebPage> page_;
    Subscription loading_;
    std::optional<Press> press_;
};

} // namespace engine
