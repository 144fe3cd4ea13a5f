// The older kit's button: two images, of which one shows, and a text that may be embossed.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"
#include "engine/graphics/Fonts.hpp"
#include "rkgamekit/display/older/BitmapFonts.hpp"
#include "rkgamekit/display/older/ByteColor.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace rk {

class UIButton;

/// Nothing, the path of a picture, or an object that the button takes over.
using UIImageSource = std::variant<std::monostate, std::string, std::unique_ptr<engine::DisplayObject>>;

struct UIButtonEvent {
    enum class Phase { press, release };

    std::string id;
    bool isActive = true;
    UIButton* target = nullptr;
    Phase phase = Phase::press;
    /// From the top-left corner of the button on the screen.
    double x = 0;
    double y = 0;
};

struct UIButtonOptions {
    UIImageSource defaultSrc;
    /// The size at which a picture is drawn; without both, its own.
    std::optional<double> defaultX;
    std::optional<double> defaultY;
    /// Without one, the button looks the same when pressed.
    UIImageSource overSrc;
    std::optional<double> overX;
    std::optional<double> overY;
    std::optional<double> overAlpha;
    std::optional<double> overScale;

    std::optional<std::string> text;
    std::string font = engine::kSystemFontBold;
    double size = 20;
    ByteColor textColor;
    double offsetX = 0;
    double offsetY = 0;
    bool emboss = false;
    bool isBitmapFont = false;
    std::optional<double> fontScale;

    // Each answers true to consume the touch. `onEvent` is called in place of the other two.
    std::function<bool(const engine::TouchEvent&)> onPress;
    std::function<bool(const engine::TouchEvent&)> onRelease;
    std::function<bool(const UIButtonEvent&)> onEvent;

    std::string id;
    double x = 0;
    double y = 0;
};

class UIButton : public engine::Group {
public:
    /// Throws without a `defaultSrc`.
    UIButton(const RKUI& ui, UIButtonOptions options);

    /// An inactive button ignores touches.
    bool isActive = true;

    void setText(const std::string& text);
    /// Pressing shows the other image; selecting swaps the two.
    void setPressed(bool pressed);
    void setSelected(bool selected);

    bool isPressed() const { return isPressed_; }
    bool isSelected() const { return isSelected_; }
    /// Whether it holds a touch.
    bool isFocus() const { return isFocus_; }
    const std::string& id() const { return options_.id; }

    // Each is null when the button has none.
    engine::Text* text() const { return text_; }
    engine::Text* shadow() const { return shadow_; }
    engine::Text* highlight() const { return highlight_; }
    BitmapText* getBitmapText() const { return bitmapText_; }

private:
    engine::DisplayObject* addImage(UIImageSource source, std::optional<double> width, std::optional<double> height);
    engine::Text* addText(const std::string& text, const engine::Color& color, double shift);
    void setBitmapText(const std::string& text);
    void showImage();

    bool onTouch(const engine::TouchEvent& event);
    bool report(UIButtonEvent::Phase phase, const engine::TouchEvent& event);

    const RKUI& ui_;
    UIButtonOptions options_;
    engine::DisplayObject* default_ = nullptr;
    engine::DisplayObject* over_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Text* shadow_ = nullptr;
    engine::Text* highlight_ = nullptr;
    BitmapText* bitmapText_ = nullptr;
    bool isPressed_ = false;
    bool isSelected_ = false;
    bool isFocus_ = false;
};

} // namespace rk
