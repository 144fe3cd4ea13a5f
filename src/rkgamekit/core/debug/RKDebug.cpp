/*
 * Puts a small overlay on the stage and feeds it from the enterFrame event. Each frame stores one
 * rate in a ring of 30, and every fifth frame rewrites the three texts. showFPS builds the overlay
 * once, picks its horizontal place and brings it to the front after a short delay.
 */
#include "rkgamekit/core/debug/RKDebug.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"
#include "engine/host/Memory.hpp"
#include "rkgamekit/core/time/RKTimer.hpp"
#include "rkgamekit/core/util/RKUtil.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace rk {
namespace {

constexpr engine::Size kOverlaySize{105, 45};
constexpr std::size_t kRememberedFrames = 30;
constexpr std::size_t kFramesPerRefresh = 5;
/// Lets the first scene come up, so that the overlay can step in front of it.
constexpr double kRaiseDelay = 200;

/// Its position is the middle of its top edge.
class Overlay : public engine::Group {
public:
    explicit Overlay(engine::Engine& engine) : engine_(engine)
    {
        backdrop_.setFillColor(engine::kBlack);
        backdrop_.alpha = 0.5;
        textures_.anchorY = 0;
        engine.runtime.enterFrame.connect(*this, [this](const engine::FrameEvent& frame) { measure(frame.time); });
    }

private:
    engine::Text& addLine(double lineY)
    {
        return add<engine::Text>(engine_.fonts,
                                 engine::TextOptions{.text = "0", .y = lineY, .font = "Helvetica", .fontSize = 12});
    }

    void measure(double now)
    {
        // A clock that stands still or runs backwards counts as 1 ms. The first frame is measured
        // against 0, so its time is the whole of now.
        const double frameTime = std::max(now - std::exchange(lastTime_, now), 1.0);
        // Without the tolerance, a frame time a hair over 20 ms would floor to 49 instead of 50.
        const double rate = std::floor(1000 / (frameTime - engine::kTimeTolerance));
        // The ring grows with the frames, so the minimum never sees an unfilled slot. At frame_ 4
        // it holds 5 rates, and at frame_ 30 slot 30 % 30 = 0 is overwritten.
        rates_.resize(std::min(frame_ + 1, kRememberedFrames));
        rates_[frame_ % kRememberedFrames] = rate;

        if (frame_++ % kFramesPerRefresh == 0) {
            rate_.setText(fmt::format("FPS: {} (min: {})", rate, minElement(rates_)));
            // Megabytes with two decimals, rounded up: 1234567 / 1e4 = 123.4567 becomes 124, shown
            // as 1.24.
            textures_.setText(fmt::format("Tex: {} mb", std::ceil(engine_.textures.memoryUsed() / 1e4) / 100));
            memory_.setText(fmt::format("Mem: {:g}", engine::heapMemoryUsed() / 1024));
        }
    }

    engine::Engine& engine_;
    // Added before the texts, so it lies behind them. engine_ must stay declared above these
    // members, because addLine reads the fonts from it.
    engine::Rect& backdrop_ = add<engine::Rect>(kOverlaySize, engine::Point{0, kOverlaySize.height / 2});
    engine::Text& textures_ = addLine(2);
    engine::Text& rate_ = addLine(23);
    engine::Text& memory_ = addLine(36);
    std::vector<double> rates_;
    std::size_t frame_ = 0;
    double lastTime_ = 0;
};

} // namespace

void RKDebug::showFPS(OverlayPosition first, OverlayPosition second)
{
    if (std::exchange(isShown_, true))
        return;

    auto& overlay = engine_.stage.content.add<Overlay>(engine_);
    overlay.setPosition({screen_.centerX, screen_.screenTop});
    // The order of the two arguments does not matter, and left wins over right. With screenLeft 0,
    // x becomes 52.5, as the position is the middle of the overlay.
    if (first == OverlayPosition::left || second == OverlayPosition::left)
        overlay.x = screen_.screenLeft + kOverlaySize.width / 2;
    else if (first == OverlayPosition::right || second == OverlayPosition::right)
        overlay.x = screen_.screenRight - kOverlaySize.width / 2;
    timer_.performWithDelay(overlay, kRaiseDelay, [&overlay] { overlay.toFront(); });
}

} // namespace rk
