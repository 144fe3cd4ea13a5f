/*
 * Stacks the images and the text as children of one group and turns touches into presses and
 * releases. Each change of the pressed or selected state goes through showImage, which picks the
 * image to show. A touch that begins on the button takes the focus, and only then do its later
 * phases count, until it ends or is cancelled. The callbacks' answers decide whether a press or a
 * release is consumed.
 */
#include "rkgamekit/display/older/UIButton.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"
#include "rkgamekit/display/older/RKUI.hpp"

#include <utility>

namespace rk {
namespace {

// To the right and down, from the text.
constexpr double kHighlightShift = 1.5;
// With a text at (0, 0), the highlight stands at (1.5, 1.5) and the shadow at (-1, -1).
constexpr double kShadowShift = -1;

} // namespace

// The order of insertion is the order of drawing: the default image at the back, the other above
// it, the text in front. The image sources are moved out of `options_`, which keeps the rest for
// later calls of setText and for the callbacks.
UIButton::UIButton(const RKUI& ui, UIButtonOptions options) : ui_(ui), options_(std::move(options))
{
    default_ = addImage(std::move(options_.defaultSrc), options_.defaultX, options_.defaultY);
    if (!default_)
        throw engine::Error("ERROR : RKUI : newButton - a button needs a defaultSrc");

    over_ = addImage(std::move(options_.overSrc), options_.overX, options_.overY);
    if (over_) {
        over_->alpha = options_.overAlpha.value_or(over_->alpha);
        // Multiplies instead of setting, so that a scale which the object already has is kept.
        over_->xScale *= options_.overScale.value_or(1);
        over_->yScale *= options_.overScale.value_or(1);
        over_->isVisible = false;
    }

    if (options_.text)
        setText(*options_.text);
    setPosition({options_.x, options_.y});
    touch.connect(*this, [this](const engine::TouchEvent& event) { return onTouch(event); });
}

void UIButton::setText(const std::string& text)
{
    if (options_.isBitmapFont)
        return setBitmapText(text);

    // Texts are made anew, so the old ones have to go first or they would show beneath. On the
    // first call all three are null.
    for (engine::Text* old : {highlight_, shadow_, text_})
        if (old)
            old->removeSelf();
    if (options_.emboss) {
        highlight_ = addText(text, options_.textColor.highlight(), kHighlightShift);
        shadow_ = addText(text, options_.textColor.shadow(), kShadowShift);
    }
    // Added after its highlight and shadow, so that it covers them.
    text_ = addText(text, options_.textColor.fill(), 0);
}

void UIButton::setPressed(bool pressed)
{
    isPressed_ = pressed;
    showImage();
}

void UIButton::setSelected(bool selected)
{
    isSelected_ = selected;
    showImage();
}

engine::DisplayObject* UIButton::addImage(UIImageSource source, std::optional<double> width,
                                          std::optional<double> height)
{
    // The size applies only to pictures loaded from a path; an object that is handed over keeps
    // its own. A null object falls through to the null result.
    if (auto* object = std::get_if<std::unique_ptr<engine::DisplayObject>>(&source); object && *object)
        return &insert(std::move(*object));
    if (const auto* path = std::get_if<std::string>(&source)) {
        // One of the two measures alone is ignored.
        const auto size = width && height ? std::optional(engine::Size{*width, *height}) : std::nullopt;
        return &add<engine::Image>(ui_.engine_.textures, *path, size);
    }
    return nullptr;
}

engine::Text* UIButton::addText(const std::string& text, const engine::Color& color, double shift)
{
    // On a screen of high resolution a size of 20 makes a font of 40, which the scale of 0.5 draws
    // at 20 units again, with twice the detail.
    auto& added =
        add<engine::Text>(ui_.engine_.fonts, engine::TextOptions{.text = text,
                                                                 .x = options_.offsetX + shift,
                                                                 .y = options_.offsetY + shift,
                                                                 .font = options_.font,
                                                                 .fontSize = options_.size / ui_.textScale()});
    added.setFillColor(color);
    added.setScale(ui_.textScale());
    return &added;
}

void UIButton::setBitmapText(const std::string& text)
{
    // Unlike the plain texts, a bitmap text is made once and then only changes its words.
    if (bitmapText_)
        return bitmapText_->setText(text);

    bitmapText_ = &insert(ui_.createBitmapText({.fontName = options_.font, .text = text}));
    if (options_.fontScale)
        bitmapText_->setTextScale(*options_.fontScale);
    bitmapText_->setPosition({options_.offsetX, options_.offsetY});
    bitmapText_->setScale(ui_.textScale());
}

void UIButton::showImage()
{
    if (!over_)
        return;
    // The other image shows when just one of the two states holds, so pressing a selected button
    // shows the default image.
    over_->isVisible = isPressed_ != isSelected_;
    default_->isVisible = !over_->isVisible;
}

bool UIButton::onTouch(const engine::TouchEvent& event)
{
    if (!isActive)
        return false;

    // The state is set before the report, so a callback already sees the button as pressed. The
    // focus is taken whether or not the callback consumes the touch.
    if (event.phase == engine::TouchPhase::began) {
        setPressed(true);
        const bool isConsumed = report(UIButtonEvent::Phase::press, event);
        takeFocus(event.id);
        isFocus_ = true;
        return isConsumed;
    }
    if (!isFocus_)
        return false;

    // While the touch lasts, sliding off the button lets it go up, and sliding back presses it
    // again.
    const bool isInside = contentBounds().contains(event.position());
    setPressed(isInside && !event.isOver());
    if (!event.isOver())
        return false;

    releaseFocus();
    isFocus_ = false;
    // The release is reported only for a touch that ends inside; one that is cancelled or ends
    // outside just lets the button go up. By now isPressed() and isFocus() are false for the
    // callback.
    return event.phase == engine::TouchPhase::ended && isInside && report(UIButtonEvent::Phase::release, event);
}

bool UIButton::report(UIButtonEvent::Phase phase, const engine::TouchEvent& event)
{
    if (options_.onEvent) {
        // For a button whose left edge is at 100, a touch at x 130 is reported as 30.
        const engine::Bounds box = contentBounds();
        return options_.onEvent({options_.id, isActive, this, phase, event.x - box.xMin, event.y - box.yMin});
    }
    const auto& callback = phase == UIButtonEvent::Phase::press ? options_.onPress : options_.onRelease;
    // Without a callback the touch counts as not consumed.
    return callback && callback(event);
}

} // namespace rk
