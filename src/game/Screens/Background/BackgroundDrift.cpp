// What drifts across the sea by itself: the clouds in the sky, and the shark and the fish under water.
#include "engine/Engine.hpp"
#include "game/Screens/Background/Background.hpp"
#include "game/Screens/Background/BackgroundStylesheet.hpp"
#include "rkgamekit/core/time/RKEasing.hpp"

#include <array>

namespace game {
namespace {

/// The shark and the fish keep to this upper share of the screen.
constexpr double kSwimmingDepth = 0.55;

} // namespace

void Background::addClouds()
{
    std::array frames{"bgmenus_cloud01", "bgmenus_cloud02", "bgmenus_cloud03", "bgmenus_cloud04"};
    std::array heights{0.0, 60.0, 130.0, 190.0};
    // Frames and heights are shuffled apart and then paired by position, so each cloud has a
    // height of its own; both arrays must be equally long, as one counter runs over both.
    lib.engine.random.shuffle(frames);
    lib.engine.random.shuffle(heights);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        clouds_.push_back(&insert(style.newImage(kSeaSheet.frame(frames[i]))));
        clouds_.back()->y = heights[i];
    }
}

void Background::startCloudTransitions()
{
    engine::Random& random = lib.engine.random;
    for (engine::DisplayObject* cloud : clouds_) {
        const double phase = random.uniform();
        const double from = beyondEdge(*cloud, -1);
        const double to = beyondEdge(*cloud, 1);
        cloud->x = from + phase * (to - from);

        // The value animates from the left edge rather than from the cloud's present x, and the
        // easing brings in the phase: with edges at -100 and 400 and a phase of 0.25 the cloud
        // starts at 25, and later rounds still cover the whole way.
        const engine::AnimatedValue crossing{[from] { return from; }, [cloud](double now) { cloud->x = now; }, to};
        transitionTo(*cloud, {.time = static_cast<double>(random.between(35'000, 65'000)),
                              .easing = rk::phaseFracEasing(engine::easing::linear, phase),
                              .iterations = engine::kForever,
                              .values = {crossing}});
    }
}

void Background::startUnderwaterTransitions()
{
    // Clears what an earlier dive left, so no swimmer gets a second picture or timer.
    stopUnderwaterTransitions();
    for (Swimmer& swimmer : swimmers_) {
        swimmer.picture = insert(style.newImage(kSeaSheet.frame(swimmer.frame)));
        delayElementAnimation(swimmer);
    }
}

void Background::stopUnderwaterTransitions()
{
    for (Swimmer& swimmer : swimmers_) {
        stopTimer(swimmer.id);
        if (swimmer.picture)
            swimmer.picture->removeSelf();
    }
}

void Background::delayElementAnimation(Swimmer& swimmer)
{
    engine::Random& random = lib.engine.random;
    engine::DisplayObject& picture = *swimmer.picture;
    // The scale is also the heading: 1 swims right from the left edge, -1 is mirrored and swims
    // left from the right edge.
    picture.xScale = random.between(0, 1) == 0 ? 1 : -1;
    picture.x = beyondEdge(picture, -picture.xScale);
    // Measured from the top of the lower screen: at a screen height of 480, y lies between 481 and
    // 744.
    picture.y = screen.screenHeight + random.between(1, static_cast<int>(kSwimmingDepth * screen.screenHeight));
    startTimer(swimmer.id, random.between(1000, 5000), [this, &swimmer] { animateElement(swimmer); });
}

// On arrival the swimmer goes back to delayElementAnimation, so waiting and crossing alternate
// until stopUnderwaterTransitions.
void Background::animateElement(Swimmer& swimmer)
{
    engine::DisplayObject& picture = *swimmer.picture;
    transitionTo(picture,
                 {.time = static_cast<double>(lib.engine.random.between(9000, 19'000)),
                  .x = beyondEdge(picture, picture.xScale),
                  .onComplete = [this, &swimmer] { delayElementAnimation(swimmer); }},
                 swimmer.id);
}

double Background::beyondEdge(const engine::DisplayObject& picture, double side) const
{
    // A whole width beyond the edge hides the picture with any anchor from 0 to 1.
    return side > 0 ? screen.screenRight + picture.width() : screen.screenLeft - picture.width();
}

} // namespace game
