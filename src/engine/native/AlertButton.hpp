// A glossy button of an alert. It answers when the finger that pressed it lifts on it.
#pragma once

#include "engine/display/Group.hpp"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Fonts;
class RoundedRect;

/// The colour of an alert's texts and outlines, and the width of the outlines.
inline constexpr Color kAlertInk = Color::fromBytes(35, 28, 129);
inline constexpr double kAlertOutline = 2;

class AlertButton : public Group {
public:
    static constexpr double kHeight = 40;

    /// The main button is warm, the others cool.
    AlertButton(Fonts& fonts, const std::string& label, double width, bool isMain, std::function<void()> onRelease);

    /// The least width at which the label keeps its size.
    static double widthFor(Fonts& fonts, const std::string& label);

private:
    bool onTouch(const TouchEvent& event);
    void showPressed(bool isPressed);

    std::function<void()> onRelease_;
    std::optional<TouchId> finger_;
    Group& face_ = add<Group>();
    Weak<RoundedRect> shade_;
};

} // namespace engine
