// The older state button: several buttons of the older kit, of which each release shows the next.
#pragma once

#include "rkgamekit/display/older/UIButton.hpp"

#include <functional>
#include <vector>

namespace rk {

/// The lists belong together by position. Only the first must be complete.
struct CyclingButtonOptions {
    std::vector<UIImageSource> buttons;
    std::vector<UIImageSource> buttonsOver;
    std::vector<std::function<void()>> onPressArray;
    std::vector<std::function<void()>> onReleaseArray;
    /// Counted from 1.
    int defaultVisible = 1;
};

class CyclingButton : public engine::Group {
public:
    /// Throws for fewer than two buttons.
    CyclingButton(const RKUI& ui, CyclingButtonOptions options);
};

} // namespace rk
