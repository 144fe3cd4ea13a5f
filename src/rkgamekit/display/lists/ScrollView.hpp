// A window onto content that is larger than it. The content follows the finger either way, glides on after it, and
// stops at its edges. Like a scroll list, the view leaves a touch to its content until it has become a drag.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"

#include <optional>
#include <string>

namespace rk {

struct ScrollViewStyle {
    // The window, in the parent's coordinates.
    double top = 0;
    double left = 0;
    double width = 0;
    double height = 0;
    /// The size of what can be scrolled over; when absent, as far as the content reaches.
    std::optional<double> scrollWidth;
    std::optional<double> scrollHeight;

    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    /// The share of its speed that gliding content keeps from frame to frame.
    double friction = 0.95;
    engine::Color backgroundColor = engine::kWhite;
    bool hideBackground = false;
    /// A picture that masks the window in place of its rectangle.
    std::string maskFile;
};

class ScrollView : public engine::Group {
public:
    ScrollView(engine::Engine& engine, const ScrollViewStyle& options);

    /// What scrolls. Its origin starts in the window's top-left corner.
    engine::Group& content() const { return content_; }
    /// Scrolls the content's origin to that place in the window, or as near to it as the edges allow.
    void scrollToPosition(engine::Point position);

    const ScrollViewStyle& options() const { return options_; }

private:
    struct Drag {
        engine::TouchEvent first;
        engine::TouchEvent last;
        bool hasStarted = false;
    };

    bool onTouch(const engine::TouchEvent& event);
    void follow(Drag& drag, const engine::TouchEvent& event);
    void glide();
    void place(engine::Point position);

    engine::Runtime& runtime_;
    ScrollViewStyle options_;
    engine::Group& content_ = add<engine::Group>();
    std::optional<Drag> drag_;
    /// In units per frame.
    engine::Point speed_;
    engine::Connection gliding_;
};

} // namespace rk
