// A life bar with a label that counts along as it fills: by default the value, a slash and the total.
#pragma once

#include "rkgamekit/display/texts/UpdatableText.hpp"
#include "rkgamekit/display/widgets/bars/LifeBar.hpp"

#include <string>

namespace rk {

class LabeledLifeBar : public LifeBar {
public:
    /// Shows the initial value at once, in the bar and in the label.
    LabeledLifeBar(WidgetServices services, const LabeledLifeBarOptions& options);

    /// The label's format: the value's format with the total filled in, as "%d/50".
    std::string labelFormat;

    /// Lets the label count to the value, in the time that the bar takes to get there, and fills the bar.
    void setValue(double value, bool animated = false);
    // The label first, then the bar.
    void stop();
    void pause();
    void resume();

    UpdatableText& label() const { return label_; }

private:
    UpdatableText& label_;
};

} // namespace rk
