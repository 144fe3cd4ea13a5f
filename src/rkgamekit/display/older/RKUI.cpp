/*
 * Builds the widgets of the older kit and gives them what they share: the engine's fonts and
 * textures, the registered fonts, the bitmap-font spacing and the scale for sharp texts.
 * Whole-screen pictures are chosen by platform, and bitmap texts come from the function that the
 * app has set in `bitmapFonts`.
 */
#include "rkgamekit/display/older/RKUI.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "engine/display/Image.hpp"
#include "rkgamekit/core/RKDevices.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <filesystem>
#include <utility>

namespace rk {
namespace {

/// The pictures that one kind of device has of its own.
struct ScreenArt {
    const char* suffix;
    double scale;
};

// A picture of 960 x 540 at this scale is drawn about 569 x 320 units large.
constexpr ScreenArt kAndroidArt{"_960x540", 16.0 / 27};
// A picture of 1024 x 768 at this scale is drawn 480 x 360 units large.
constexpr ScreenArt kIPadArt{"_1024x768", 0.46875};

std::unique_ptr<engine::Image> newScreenArt(engine::Textures& textures, std::filesystem::path file, ScreenArt art)
{
    // Puts the suffix between name and extension and keeps the folder: on Android "art/back.png"
    // becomes "art/back_960x540.png".
    file.replace_filename(file.stem().string() + art.suffix + file.extension().string());
    auto image = std::make_unique<engine::Image>(textures, file.string());
    image->setScale(art.scale);
    return image;
}

} // namespace

std::unique_ptr<UIButton> RKUI::newButton(UIButtonOptions options) const
{
    return std::make_unique<UIButton>(*this, std::move(options));
}

std::unique_ptr<UILabel> RKUI::newLabel(const UILabelOptions& options) const
{
    return std::make_unique<UILabel>(engine_.fonts, options);
}

std::unique_ptr<UIParagraph> RKUI::newParagraph(std::string_view text, int lineLength,
                                                const UIParagraphOptions& options) const
{
    return std::make_unique<UIParagraph>(engine_.fonts, text, lineLength, options);
}

std::unique_ptr<UIParagraph> RKUI::newParagraph(std::string_view text, int lineLength, double size) const
{
    return newParagraph(text, lineLength, UIParagraphOptions{.size = size});
}

engine::Image& RKUI::newImageAllRect(engine::Group& parent, const std::string& file, double width, double height) const
{
    // Android is asked first, so its picture wins if both flags are set. Either way the parent
    // owns the image, and the reference lasts as long as the image does.
    engine::Image& image =
        platform_.android || platform_.iPad
            ? parent.insert(newScreenArt(engine_.textures, file, platform_.android ? kAndroidArt : kIPadArt))
            : parent.add<engine::Image>(engine_.textures, file, engine::Size{width, height});
    image.setPosition(screen_.center());
    return image;
}

std::optional<std::string> RKUI::globalFont(const std::string& name) const
{
    const auto found = globalFonts_.find(name);
    return found != globalFonts_.end() ? std::optional(found->second) : std::nullopt;
}

std::unique_ptr<BitmapText> RKUI::createBitmapText(const BitmapTextOptions& options) const
{
    // A font without an entry keeps both spacings absent. On a screen of high resolution only the
    // 2x values count: if one is absent, the plain value does not stand in for it.
    BitmapSpacing spacing;
    if (const auto found = configBitmapFonts_.find(options.fontName); found != configBitmapFonts_.end()) {
        const BitmapFontSettings& font = found->second;
        spacing = isHighResolution() ? BitmapSpacing{font.charSpacing2x, font.spaceWidth2x}
                                     : BitmapSpacing{font.charSpacing, font.spaceWidth};
    }

    // An unset `bitmapFonts` and one that returns null for the font end in the same error.
    auto text = bitmapFonts ? bitmapFonts(options, spacing) : nullptr;
    if (!text)
        throw engine::Error("ERROR : RKUI : createBitmapText - there is no bitmap font " + options.fontName);
    // Replaces the scale of the text object; UIButton sets the same scale again after placing the
    // text.
    text->setScale(textScale());
    return text;
}

bool RKUI::isHighResolution() const
{
    return engine_.viewport.pixelScale > 1;
}

} // namespace rk
