/*
 * Adds a counting text to a life bar and keeps the two in step. The total is written into the
 * label's format once, at construction, so later changes feed only the value to the label. A new
 * value goes to the label first and to the base bar second, because the label's time is worked out
 * from the value that the base still holds.
 */
#include "rkgamekit/display/widgets/bars/LabeledLifeBar.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"
#include "rkgamekit/display/texts/NumberFormat.hpp"

#include <fmt/printf.h>

#include <cmath>

namespace rk {
namespace {

/// The label counts in steps this many milliseconds apart.
constexpr double kLabelStepTime = 20;
/// It counts at this many times the bar's speed.
constexpr double kLabelSpeedFactor = 1.5;
/// Its time when the bar has no speed.
constexpr double kLabelTime = 200;

// These go in before the base constructor reads the options, as it would otherwise choose the
// plain life bar's mask. A mask or total from the caller is kept.
LifeBarOptions withLabeledDefaults(const WidgetServices& services, LifeBarOptions bar)
{
    if (!bar.mask)
        bar.mask = services.generalResourcesFolder + kLabeledLifeBarMaskFile;
    if (!bar.totalValue)
        bar.totalValue = 0;
    return bar;
}

/// The label's format: the total is text by now, so a per cent sign in it must stay one.
std::string labelFormatOf(const LabeledLifeBarOptions& options, double total)
{
    std::string totalText = formatNumber(options.totalLabelFormat, total);
    // A total of "50%" becomes "50%%", which the label's own formatting turns back into one sign;
    // `at + 2` steps over the pair just made.
    for (std::size_t at = totalText.find('%'); at != std::string::npos; at = totalText.find('%', at + 2))
        totalText.insert(at, 1, '%');
    try {
        return fmt::sprintf(options.labelFormat, options.valueLabelFormat, totalText);
    } catch (const fmt::format_error& error) {
        throw engine::Error("ERROR : RKLifeBar : newLabeled - \"" + options.labelFormat + "\": " + error.what());
    }
}

} // namespace

LabeledLifeBar::LabeledLifeBar(WidgetServices services, const LabeledLifeBarOptions& options)
    : LifeBar(services, withLabeledDefaults(services, options.bar)),
      labelFormat(labelFormatOf(options, totalValue.value_or(0))),
      label_(insert(services.style.newUpdatableText({.style = options.labelStyle,
                                                     .value = 0,
                                                     .stringFormat = labelFormat,
                                                     .x = options.labelOffset.x,
                                                     .y = options.labelOffset.y,
                                                     .anchorX = options.anchorX,
                                                     .anchorY = options.anchorY,
                                                     .referencePoint = options.labelReferencePoint})))
{
    setPosition({options.bar.x, options.bar.y});
    // The base constructor has already set the fills through its own `setValue`, before the label
    // existed; this call brings the label to the value.
    setValue(options.bar.initialValue);
}

void LabeledLifeBar::setValue(double newValue, bool animated)
{
    if (!animated) {
        label_.setValue(newValue);
    } else {
        const double delta = newValue - value.value_or(0);
        const double dx = barValue != 0 ? delta * (finalX - initialX) / barValue : 0;
        const double dy = barValue != 0 ? delta * (finalY - initialY) / barValue : 0;
        // With 200 pixels of travel per segment of 50 units, a change of 25 is 100 pixels. At
        // speed 1 the label takes 100 / 1.5, about 67 ms, while a fill moving those 100 pixels
        // takes 100 ms.
        const double time = speed && *speed != 0 ? std::hypot(dx, dy) / (*speed * kLabelSpeedFactor) : kLabelTime;
        label_.setValue(newValue, time, kLabelStepTime);
    }
    LifeBar::setValue(newValue, animated);
}

void LabeledLifeBar::stop()
{
    label_.stop();
    LifeBar::stop();
}

void LabeledLifeBar::pause()
{
    label_.pause();
    LifeBar::pause();
}

void LabeledLifeBar::resume()
{
    label_.resume();
    LifeBar::resume();
}

} // namespace rk
