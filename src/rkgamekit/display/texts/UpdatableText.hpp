// A number, shown through a format, that can count to a new value in timed steps.
#pragma once

#include "rkgamekit/core/time/TimerControls.hpp"
#include "rkgamekit/display/texts/StyledText.hpp"

#include <functional>
#include <string>
#include <vector>

namespace rk {

class UpdatableText : public StyledText, public TimerControls {
public:
    static constexpr double kDefaultStepTime = 20;

    UpdatableText(engine::Fonts& fonts, RKTimer& timer, engine::TextOptions main,
                  const std::vector<engine::TextOptions>& shadows = {});

    /// In the manner of printf, for one number. "%d" shows its whole part.
    std::string stringFormat = "%d";

    double value() const { return value_; }
    /// Counts in steps `stepTime` ms apart, the first at once. A count under way ends without its callback.
    void setValue(double target, double duration = 0, double stepTime = kDefaultStepTime,
                  std::function<void()> onComplete = {});
    std::string getLabel(double value) const;

    void resume() { resumeAllTimers(); }
    void pause() { pauseAllTimers(); }
    void stop() { stopAllTimers(); }

private:
    struct Count {
        double target = 0;
        double increment = 0;
        double stepsLeft = 0;
        double stepTime = 0;
        std::function<void()> onComplete;
    };

    void tick(Count count);
    void show(double value);

    double value_ = 0;
};

} // namespace rk
