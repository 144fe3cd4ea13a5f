// One direction of the directional pad: its picture at rest, and over it the pressed one, shown in turn.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"

#include <memory>
#include <string>

namespace rk {

class DPadButton : public engine::Group {
public:
    DPadButton(std::string buttonId, std::unique_ptr<engine::Image> defaultImage,
               std::unique_ptr<engine::Image> overImage);

    /// Shows the pressed picture, or the one at rest.
    void setPressed(bool isPressed);

    /// The direction's id, told in the pad's events.
    const std::string id;
    bool pressed = false;

private:
    engine::Image& default_;
    engine::Image& over_;
};

} // namespace rk
