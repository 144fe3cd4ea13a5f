/*
 * Parses HTML with litehtml and turns what the library draws into child display objects of the
 * page. The library drives the layout by callbacks: it asks for fonts, text widths and pictures
 * while it parses and lays out, then hands over texts, backgrounds and borders to draw. Pictures
 * come later over HTTP, and one that yields a texture makes layout and drawing run again from the
 * start.
 */
#include "engine/web/WebPage.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Strings.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/RoundedRect.hpp"
#include "engine/display/Text.hpp"
#include "engine/graphics/Font.hpp"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace engine {
namespace {

namespace html = litehtml;

// A page comes from outside: these bound the work, and the depth of recursion, that it can cause.
constexpr std::size_t kMaxPageBytes = 256 * 1024;
// Closing tags count too, so 1000 elements with both tags just fit.
constexpr int kMaxTags = 2000;
constexpr std::size_t kMaxPictures = 64;
constexpr int kMaxFontSize = 200;

// The library has no default look of its own: without these rules headings and paragraphs would
// run together as inline text, and the text of scripts and styles would show.
constexpr const char* kBrowserStyles = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, center, form, blockquote, pre,
    header, footer, main, nav, section, article, aside, figure { display: block }
    head, meta, title, link, style, script { display: none }
    html { width: 100%; height: 100% }  body { margin: 8px }
    p, ul, ol, dl, blockquote, pre { margin: 1em 0 }  ul, ol { padding-left: 30px }  li { display: list-item }
    h1 { font-size: 2em; margin: .67em 0 }  h2 { font-size: 1.5em; margin: .83em 0 }  h3 { font-size: 1.17em; margin: 1em 0 }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }  small { font-size: smaller }
    a:link { color: #00e; text-decoration: underline }  u { text-decoration: underline }
    center, th { text-align: center }  pre { white-space: pre }  hr { margin: .5em 0; border-top: 1px solid #888 }
    br { display: block }  img { display: inline-block }
    table { display: table; border-spacing: 2px }  thead, tbody, tfoot { display: table-row-group }
    tr { display: table-row }  td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

// Cuts at the byte limit, then just before the first < beyond the tag limit, which is the 2001st.
// Elements left open by the cut are closed by the HTML parser.
std::string bounded(std::string_view page)
{
    page = page.substr(0, kMaxPageBytes);
    int tags = 0;
    return {page.begin(), std::ranges::find_if(page, [&](char letter) { return letter == '<' && ++tags > kMaxTags; })};
}

Color colorOf(const html::web_color& color)
{
    return Color::fromBytes(color.red, color.green, color.blue, color.alpha);
}

int whole(double length)
{
    return static_cast<int>(std::lround(length));
}

} // namespace

/// Answers the layout library's questions, and turns what it draws into display objects.
class WebPage::Layout final : public html::document_container {
public:
    // Parsing already calls back for fonts and pictures, so the members it uses must be ready
    // before the document is made, and the styles must be in the context.
    Layout(Engine& engine, WebPage& page, std::string url, std::string_view text, Size window)
        : engine_(engine), page_(page), url_(std::move(url)), window_(0, 0, whole(window.width), whole(window.height))
    {
        context_.load_master_stylesheet(kBrowserStyles);
        document_ = html::document::createFromUTF8(bounded(text).c_str(), this, &context_);
        redraw();
    }

    ~Layout() { document_.reset(); } // First, since it calls back as it goes.

    int height() const { return document_->height(); }

    // The innermost element at the point may be text or a picture inside a link, so the search
    // climbs to the nearest a with an href. An a without one is passed over.
    std::optional<std::string> linkAt(Point point) const
    {
        const html::element::ptr root = document_->root();
        const int x = whole(point.x);
        const int y = whole(point.y);
        for (auto element = root ? root->get_element_by_point(x, y, x, y) : nullptr; element;
             element = element->parent())
            if (const char* link = element->get_attr("href"); link && element->get_tagName() == std::string_view("a"))
                return resolveAddress(url_, link);
        return std::nullopt;
    }

private:
    struct Face {
        const char* name;
        double size;
        bool isUnderlined;
    };

    // Lays out anew as well as drawing, since a picture's size can move what follows it. The old
    // objects go first, because drawing only adds.
    void redraw()
    {
        page_.removeChildren();
        document_->render(window_.width);
        // What lies outside this area may be skipped, so it covers the whole page: 1000 high for
        // such a page in a window of 300. The height is known only after rendering.
        const html::position all(0, 0, window_.width, std::max(window_.height, document_->height()));
        document_->draw(0, 0, 0, &all);
    }

    void fill(const html::position& box, const html::web_color& color, int radius = 0)
    {
        if (color.alpha == 0 || box.width <= 0 || box.height <= 0)
            return;
        auto& rect =
            page_.add<RoundedRect>(Size{1.0 * box.width, 1.0 * box.height}, radius, Point{1.0 * box.x, 1.0 * box.y});
        rect.setAnchor({0, 0});
        rect.setFillColor(colorOf(color));
    }

    // Null for an address that was never requested as well as for one still on its way. The key
    // must be resolved just as load_image does it.
    std::shared_ptr<const Texture> picture(const std::string& source) const
    {
        const auto entry = pictures_.find(resolveAddress(url_, source));
        return entry == pictures_.end() ? nullptr : entry->second;
    }

    // Texts.

    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override
    {
        // The lowest weight that gets the bold face: 700 does, 500 does not.
        constexpr int kBoldWeight = 600;
        const Face& face =
            faces_.emplace_back(weight >= kBoldWeight ? kSystemFontBold : kSystemFont,
                                std::clamp(size, 1, kMaxFontSize), (decoration & html::font_decoration_underline) != 0);
        const auto font = engine_.fonts.font(face.name);
        metrics->height = whole(font->lineHeight(face.size));
        metrics->ascent = whole(font->ascent(face.size));
        // Taken as the remainder, so that the parts still add up after rounding: a height of 18.4
        // and an ascent of 14.5 give 18, 15 and 3.
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = whole(face.size / 2);
        // Underlines are drawn piece by piece, so spaces must be drawn too or the line would have
        // gaps.
        metrics->draw_spaces = face.isUnderlined;
        // Handles count from 1, since the library takes 0 for no font.
        return faces_.size();
    }

    // Must measure with the same face and size that draw_text uses, or words would overlap or
    // drift apart.
    int text_width(const char* text, html::uint_ptr font) override
    {
        const Face& face = faces_.at(font - 1);
        return whole(engine_.fonts.font(face.name)->widthOf(text, face.size));
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr font, html::web_color color,
                   const html::position& box) override
    {
        const Face& face = faces_.at(font - 1);
        auto& word = page_.add<Text>(
            engine_.fonts,
            TextOptions{.text = text, .x = 1.0 * box.x, .y = 1.0 * box.y, .font = face.name, .fontSize = face.size});
        word.setAnchor({0, 0});
        word.setFillColor(colorOf(color));
        // One pixel high, two above the bottom: a box from 10 to 30 gets its line at 28.
        if (face.isUnderlined)
            fill({box.x, box.bottom() - 2, box.width, 1}, color);
    }

    void transform_text(std::string& text, html::text_transform kind) override
    {
        if (kind == html::text_transform_lowercase)
            text = lowerCase(text);
        else if (kind == html::text_transform_uppercase)
            text = upperCase(text);
    }

    // Pictures and boxes.

    void load_image(const char* source, const char*, bool) override
    {
        const std::string address = resolveAddress(url_, source);
        // The null entry marks the address as requested, so a picture used twice is fetched once
        // and a failed one is not tried again. The limit is checked before the entry is made, so
        // the map never exceeds it. Local files and other schemes are turned away here.
        if (!isWebAddress(address) || pictures_.size() >= kMaxPictures || !pictures_.emplace(address, nullptr).second)
            return;
        // The page owns this layout, so binding the request to the page's lifetime covers the
        // captured pointer too.
        engine_.http.get(page_.lifetime(), address, [this, address](const HttpResponse& response) {
            if (!response.hasFailed() && (pictures_[address] = engine_.textures.fromBytes(response.body)))
                redraw();
        });
    }

    // Zero until the picture has come; the redraw that follows its arrival asks again.
    void get_image_size(const char* source, const char*, html::size& size) override
    {
        const auto texture = picture(source);
        size.width = texture ? whole(texture->size().width) : 0;
        size.height = texture ? whole(texture->size().height) : 0;
    }

    void draw_background(html::uint_ptr, const html::background_paint& paint) override
    {
        // The color goes in first, to lie under the picture. The top left radius serves for all
        // four corners.
        fill(paint.clip_box, paint.color, paint.border_radius.top_left_x);
        if (const auto texture = paint.image.empty() ? nullptr : picture(paint.image)) {
            auto& image = page_.add<Image>(texture, Size{1.0 * paint.image_size.width, 1.0 * paint.image_size.height});
            image.setAnchor({0, 0});
            image.setPosition({1.0 * paint.position_x, 1.0 * paint.position_y});
        }
    }

    void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& box, bool) override
    {
        // Each side becomes a solid strip inside the box, whatever its visible style. With the
        // bottom at 50 and a width of 2, the lower strip starts at 48. A side without width is
        // dropped by fill.
        const auto side = [this](const html::border& border, const html::position& strip) {
            if (border.style > html::border_style_hidden)
                fill(strip, border.color);
        };
        side(borders.top, {box.x, box.y, box.width, borders.top.width});
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        side(borders.left, {box.x, box.y, borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override
    {
        fill(marker.pos, marker.color, marker.pos.width);
    }

    // The surroundings.

    int pt_to_px(int points) const override { return whole(points * 4.0 / 3); }
    // Equal to 12 points: 12 * 4 / 3 = 16.
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return kSystemFont; }
    void get_client_rect(html::position& client) const override { client = window_; }
    void get_language(std::string& language, std::string&) const override { language = engine_.config.device.language; }

    // Media queries see the view's size as the whole device, so a page picks styles for the room
    // it really has.
    void get_media_features(html::media_features& media) const override
    {
        media.type = html::media_type_screen;
        media.width = media.device_width = window_.width;
        media.height = media.device_height = window_.height;
    }

    // What a small view has no use for.

    void delete_font(html::uint_ptr) override {}
    void set_caption(const char*) override {}
    // A page cannot change what its links resolve against; that stays url_.
    void set_base_url(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    // The text stays empty, so separate style sheets have no effect.
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override
    {
        return {};
    }

    Engine& engine_;
    WebPage& page_;
    std::string url_;
    html::position window_;
    // Only grows, since delete_font does nothing; a handle therefore stays valid as long as the
    // layout.
    std::deque<Face> faces_;
    /// By address; null until it has come.
    std::map<std::string, std::shared_ptr<const Texture>> pictures_;
    // Declared before the document, which refers to it and so must not outlive it.
    html::context context_;
    html::document::ptr document_;
};

WebPage::WebPage(Engine& engine, std::string url, std::string_view html, Size window)
    : layout_(std::make_unique<Layout>(engine, *this, std::move(url), html, window))
{}

// Defined here because the unique_ptr needs the complete Layout to delete it.
WebPage::~WebPage() = default;

double WebPage::pageHeight() const
{
    return layout_->height();
}

std::optional<std::string> WebPage::linkAt(Point point) const
{
    return layout_->linkAt(point);
}

} // namespace engine
