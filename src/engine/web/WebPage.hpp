// One laid-out HTML document, as display objects. It fetches its pictures, and lays itself out again as they come.
#pragma once

#include "engine/display/Group.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

bool isWebAddress(std::string_view url);
/// The address that a link on the page at `base` leads to.
std::string resolveAddress(const std::string& base, const std::string& link);

class WebPage : public Group {
public:
    WebPage(Engine& engine, std::string url, std::string_view html, Size window);
    ~WebPage() override;

    double pageHeight() const;
    /// The whole address of the link at a point of the page.
    std::optional<std::string> linkAt(Point point) const;

private:
    class Layout;
    std::unique_ptr<Layout> layout_;
};

} // namespace engine
