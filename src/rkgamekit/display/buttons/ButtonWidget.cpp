/*
 * Joins a picture, a label and optional extra content into one button and turns touches into a
 * look and callbacks. A touch enters at touchListener(), which adds the button and the hit test to
 * the event; followTouch() then updates look and focus. Looks change through setPressed(), which
 * passes only real changes on to show(). The options are kept for the button's whole life, because
 * style, callbacks and the enabled flag are read from them at each use.
 */
#include "rkgamekit/display/buttons/ButtonWidget.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/display/buttons/ButtonViews.hpp"

namespace rk {
namespace {

using engine::TouchPhase;

constexpr double kLabelFadeTime = 50;
constexpr double kPressedLabelAlpha = 0.5;

/// By value, since the listener may clear the place where it is kept.
void call(ButtonCallback callback, const ButtonEvent& event)
{
    callback.call(event);
}

} // namespace

ButtonWidget::ButtonWidget(engine::Engine& engine, ButtonWidgetOptions options, std::unique_ptr<ButtonView> view,
                           bool fadesLabel)
    : engine_(engine), options_(std::move(options)), fadesLabel_(fadesLabel)
{
    anchorChildren = true;
    if (view)
        view_ = &insert(std::move(view));

    // A button with neither picture nor text gets no label and no touch listener. The label has to
    // precede the extra content, which takes its origin from the label when there is no picture.
    if (view_ || options_.textOnly) {
        addLabel();
        if (options_.extraContent)
            addExtraContent(*options_.extraContent);
        touch.connect(*this, [this](const engine::TouchEvent& event) {
            touchListener(event);
            return true;
        });
    }
    // Done last, since width and height depend on what was added. A left of 20 and a width of 100
    // give an x of 70; an explicit x is used as it is.
    setPosition({options_.x.value_or(options_.left + width() / 2), options_.y.value_or(options_.top + height() / 2)});
}

// The text is stored even when there is no label to show it. Placing the label again is needed
// because the position of an aligned text depends on its width.
void ButtonWidget::setLabel(std::string text)
{
    options_.label = std::move(text);
    if (label_) {
        label_->setText(options_.label);
        placeLabel();
    }
}

void ButtonWidget::setFillColor(const engine::Color& color)
{
    if (view_)
        view_->setFillColor(color);
    // The tint of a label lasts until the next change of look, when show() sets the colour from
    // the style again.
    if (label_ && (!view_ || view_->tintsLabel()))
        label_->setFillColor(color);
}

void ButtonWidget::setEnabled(bool enabled)
{
    options_.isEnabled = enabled;
    // Disabling during a press ends that press; the rest of the touch is ignored.
    if (!enabled)
        loseFocus();
}

void ButtonWidget::loseFocus()
{
    setPressed(false);
    isFocus_ = false;
    releaseFocus();
}

// The listeners for a release outside and for all events stay.
void ButtonWidget::removeTouchListeners()
{
    options_.onPress = options_.onDrag = options_.onRelease = {};
}

std::optional<engine::Bounds> ButtonWidget::localBounds() const
{
    if (view_)
        return view_->box();
    if (label_)
        return engine::Bounds::around(label_->position(), label_->size());
    return Group::localBounds();
}

// Font, font size, alignment and colours must be present in the style by now. The label pointer
// has to be set before show(), which uses it unchecked.
void ButtonWidget::addLabel()
{
    const ButtonLabelStyle& style = options_.labelStyle;
    label_ = &add<engine::Text>(engine_.fonts, engine::TextOptions{.text = options_.label,
                                                                   .width = style.labelWidth.value_or(0),
                                                                   .height = style.labelHeight.value_or(0),
                                                                   .font = style.font.value(),
                                                                   .fontSize = style.fontSize.value(),
                                                                   .align = style.labelAlign.value(),
                                                                   .emboss = style.emboss});
    show(ButtonState::normal);
    placeLabel();
}

void ButtonWidget::placeLabel()
{
    if (!view_)
        return;
    // Measured as it is at rest, so that a text which is set during a press ends up in the same place.
    const ButtonLabelStyle& style = options_.labelStyle;
    // A text 80 wide with a released scale of 1.5 counts as 120, whatever scale it has at the
    // moment.
    const double labelWidth = label_->width() * style.labelScale.normal.xScale;
    label_->setPosition(view_->labelPosition(label_->align(), labelWidth));
    label_->translate({style.labelXOffset, style.labelYOffset});
}

void ButtonWidget::addExtraContent(const ExtraContent& content)
{
    auto& layers = add<engine::Group>();
    layers.setPosition(view_ ? view_->extraContentOrigin() : label_->position());

    const auto addLayer = [&layers](const ExtraLayer& layer) -> engine::DisplayObject& {
        auto& object = layers.insert(layer.group ? layer.group() : nullptr);
        object.setPosition({layer.xOffset, layer.yOffset});
        return object;
    };
    if (content.over) {
        extraOver_ = addLayer(*content.over);
        // Hidden by hand, because show() already ran for the label, before this layer existed.
        extraOver_->isVisible = false;
    }
    extraNormal_ = addLayer(content.normal);
}

void ButtonWidget::show(ButtonState look)
{
    pressedState_ = look;
    if (view_)
        view_->show(look);

    const Scale scale = options_.labelStyle.labelScale.in(look);
    label_->setFillColor(options_.labelStyle.labelColor.value().in(look));
    label_->xScale = scale.xScale;
    label_->yScale = scale.yScale;

    // Without a layer for the pressed look, the normal one stays visible throughout.
    if (extraOver_) {
        extraOver_->isVisible = look == ButtonState::over;
        if (extraNormal_)
            extraNormal_->isVisible = look == ButtonState::normal;
    }
}

void ButtonWidget::setPressed(bool pressed)
{
    const ButtonState look = pressed ? ButtonState::over : ButtonState::normal;
    // Avoids restarting the fade on each move of the finger. It also keeps loseFocus() out of
    // show() on a button without a label, whose look is never anything but normal.
    if (look == pressedState_)
        return;
    show(look);
    if (fadesLabel_)
        engine_.transitions.to(*label_, {.time = kLabelFadeTime, .alpha = pressed ? kPressedLabelAlpha : 1});
}

void ButtonWidget::touchListener(const engine::TouchEvent& touchEvent)
{
    if (!isEnabled())
        return;

    ButtonEvent event{touchEvent, this, contentBounds().contains(touchEvent.position())};
    event.target = this;
    // Runs before the phase is rewritten below, so it sees the touch as it came, and the look and
    // focus are up to date when the listener for all events is called.
    followTouch(event);

    if (options_.onPress || options_.onRelease)
        return;
    // For that listener, a finger lifted off the button is a cancelled touch, so an ended one
    // means a hit.
    if (event.phase == TouchPhase::ended && !event.withinBounds)
        event.phase = TouchPhase::cancelled;
    call(options_.onEvent, event);
}

void ButtonWidget::followTouch(const ButtonEvent& event)
{
    const auto report = [&](const ButtonCallback& callback) {
        if (!options_.onEvent)
            call(callback, event);
    };

    if (event.phase == TouchPhase::began) {
        // The look changes before the listener runs, which therefore finds the button already
        // pressed.
        setPressed(true);
        report(options_.onPress);
        // The listener may have removed or disabled the button.
        isFocus_ = !hasEnded() && isEnabled();
        if (isFocus_)
            takeFocus(event.id);
    } else if (isFocus_ && event.phase == TouchPhase::moved) {
        // The focus stays while the finger is away: sliding off shows the released look, sliding
        // back the pressed one, and drags are reported in both cases.
        setPressed(event.withinBounds);
        report(options_.onDrag);
    } else if (isFocus_) {
        // Any phase other than began and moved ends the press. The listener is called first, while
        // the button still looks as it did under the finger.
        report(event.withinBounds ? options_.onRelease : options_.onReleaseOutside);
        loseFocus();
    }
}

} // namespace rk
