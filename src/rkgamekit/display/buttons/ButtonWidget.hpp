// The library's button: a picture for each of its two states, a label, and touches turned into callbacks.
// It consumes every touch that reaches it, also while it is disabled.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/display/buttons/ButtonWidgetOptions.hpp"
#include "rkgamekit/display/buttons/StateKey.hpp"
#include "rkgamekit/fwd.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rk {

class ButtonView;

class ButtonWidget : public engine::Group {
public:
    /// Made by the widget library, which has filled the options from its theme. Without a view it has no picture.
    ButtonWidget(engine::Engine& engine, ButtonWidgetOptions options, std::unique_ptr<ButtonView> view,
                 bool fadesLabel);

    /// For a button that is one state of a state button.
    RKStateButton* stateButton = nullptr;
    std::optional<StateKey> state;

    const std::string& id() const { return options_.id; }
    const std::string& getLabel() const { return options_.label; }
    void setLabel(std::string text);
    /// Null for a button that shows nothing.
    engine::Text* labelText() const { return label_; }
    /// Tints the picture; of a button that is only text, the label.
    void setFillColor(const engine::Color& color) override;

    bool isEnabled() const { return options_.isEnabled; }
    void setEnabled(bool enabled);
    ButtonState pressedState() const { return pressedState_; }

    /// Looks released again, and leaves the rest of the touch to whatever lies under the finger.
    void loseFocus();
    /// Forgets `onPress`, `onDrag` and `onRelease`.
    void removeTouchListeners();

protected:
    /// The picture alone, so that a label which grows does not move the button.
    std::optional<engine::Bounds> localBounds() const override;

private:
    void addLabel();
    void placeLabel();
    void addExtraContent(const ExtraContent& content);
    void show(ButtonState look);
    void setPressed(bool pressed);

    void touchListener(const engine::TouchEvent& touchEvent);
    void followTouch(const ButtonEvent& event);

    engine::Engine& engine_;
    ButtonWidgetOptions options_;
    bool fadesLabel_;

    ButtonView* view_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::Weak<engine::DisplayObject> extraNormal_;
    engine::Weak<engine::DisplayObject> extraOver_;

    ButtonState pressedState_ = ButtonState::normal;
    bool isFocus_ = false;
};

} // namespace rk
