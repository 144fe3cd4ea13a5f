// The pad steers a gloop about its pond, a press a step and a held key a step on each repeat. Over the card below, a
// tap or a straight swipe in any of eight directions, with one finger or several, is recognised and named.
#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/controls/RKGestureRecognizer.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/StockPad.hpp"
#include "tour/TourLook.hpp"
#include "tour/pages/Pages.hpp"

#include <fmt/format.h>

namespace tour {
namespace {

using engine::Point;
using engine::TouchPhase;

constexpr Point kPondCenter{160, 140};
constexpr engine::Size kPondCard{284, 124};
constexpr Point kSwipeCenter{160, 270};
constexpr engine::Size kSwipeCard{284, 112};
constexpr Point kControlsPad{82, 398};

std::string gestureInWords(rk::Gesture gesture, int fingers)
{
    constexpr const char* kGestureWords[] = {
        "A tap",           "A swipe left",     "A swipe right",     "A swipe up",        "A swipe down",
        "A swipe up-left", "A swipe up-right", "A swipe down-left", "A swipe down-right"};
    return fmt::format("{}, {} finger{}", kGestureWords[static_cast<int>(gesture)], fingers, fingers == 1 ? "" : "s");
}

class ControlsPage final : public TourPage {
public:
    explicit ControlsPage(PageKit kit)
        : pond_(card(kit.lib, kit.layer, kPondCenter, kPondCard, "Steer the gloop with the pad")),
          swipeCard_(card(kit.lib, kit.layer, kSwipeCenter, kSwipeCard, "Tap or swipe here")),
          swipeArea_(swipeCard_.add<engine::Group>()),
          words_(label(kit.lib, swipeCard_, "Waiting for a finger", kSwipeCenter + Point{0, 14}, 22)),
          steered_(kit.lib, pond_, kControlsPad,
                   {kPondCenter.x - kPondCard.width / 2, kPondCenter.y - kPondCard.height / 2 + 30,
                    kPondCenter.x + kPondCard.width / 2, kPondCenter.y + kPondCard.height / 2}),
          pressed_(label(kit.lib, kit.layer, "", {224, kControlsPad.y}, 18)),
          gestures_(kit.lib.engine.stage.touches, {.group = &swipeArea_, .parentGroup = &swipeCard_})
    {
        // The recogniser's area reaches as far again on every side of this half of the card.
        auto& half = swipeArea_.add<engine::Rect>(engine::Size{kSwipeCard.width / 2, kSwipeCard.height / 2});
        half.isVisible = false;
        swipeArea_.setPosition(kSwipeCenter);
        steered_.onStep = [this](const std::string& direction) {
            pressed_.setText("Pad: " + direction.substr(std::string_view("kDPad").size()));
        };
        gestures_.callback = [this](rk::Gesture gesture, int fingers, const rk::GestureTouches&) {
            words_.setText(gestureInWords(gesture, fingers));
        };
        gestures_.start();
    }

    void rehearse(Rehearsal& player) override
    {
        player.touch(TouchPhase::began, kControlsPad + Point{38, 0}, 1);
        player.wait(700);
        player.touch(TouchPhase::moved, kControlsPad + Point{2, -38}, 1);
        player.wait(400);
        player.touch(TouchPhase::ended, kControlsPad + Point{2, -38}, 1);
        // Two fingers swipe up over the card, side by side.
        const auto across = [](engine::TouchId finger) { return finger == 2 ? -20.0 : 20.0; };
        for (const engine::TouchId finger : {2, 3})
            player.touch(TouchPhase::began, kSwipeCenter + Point{across(finger), 40}, finger);
        for (int step = 1; step <= 5; ++step) {
            player.frame();
            for (const engine::TouchId finger : {2, 3})
                player.touch(TouchPhase::moved, kSwipeCenter + Point{across(finger), 40 - 14.0 * step}, finger);
        }
        for (const engine::TouchId finger : {2, 3})
            player.touch(TouchPhase::ended, kSwipeCenter + Point{across(finger), -30}, finger);
        player.wait(100);
    }

private:
    engine::Group& pond_;
    engine::Group& swipeCard_;
    /// Half the card: the recogniser's area reaches as far again on every side.
    engine::Group& swipeArea_;
    rk::StyledText& words_;
    SteeredGloop steered_;
    rk::StyledText& pressed_;
    rk::RKGestureRecognizer gestures_;
};

} // namespace

std::unique_ptr<TourPage> makeControlsPage(PageKit kit)
{
    return std::make_unique<ControlsPage>(kit);
}

} // namespace tour
