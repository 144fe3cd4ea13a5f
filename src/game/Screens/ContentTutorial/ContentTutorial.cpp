/*
 * Leafs through the pictures of the rules asked for, then closes itself. The names become a list
 * of frames, and the state machine has one state for each frame and a last one that calls finish.
 * onStart subscribes to touches, grows the box and resets the machine, which brings up the first
 * page; each tap then moves it one state on.
 */
#include "game/Screens/ContentTutorial/ContentTutorial.hpp"

#include "game/GeneralStylesheet.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"

#include <map>

namespace game {
namespace {

const rk::SpriteSheet kTutorialSheet = sheetIn("ContentTutorial", "ContentTutorial");
constexpr const char* kBoxTransition = "kBoxTransition";

// Keeps the order of the names and any repeats. The pointers are to string literals, so they stay
// valid after the names are gone.
std::vector<const char*> framesOf(const std::vector<std::string>& names)
{
    static const std::map<std::string, const char*> kFrameOfRule{{"Color", "tutorial_1"},
                                                                 {"Shape", "tutorial_2"},
                                                                 {"ColorAndShape", "tutorial_3"},
                                                                 {"ColorOrShape", "tutorial_4"},
                                                                 {"Objective", "tutorial_newobjective"}};
    std::vector<const char*> frames;
    for (const std::string& name : names)
        if (kFrameOfRule.contains(name))
            frames.push_back(kFrameOfRule.at(name));
    return frames;
}

} // namespace

// The machine is built from the size of pages_, so pages_ must stay declared before stateMachine_
// in the class.
ContentTutorial::ContentTutorial(Application& application, rk::RKContentStack& stack,
                                 const ContentTutorialParams& params)
    : ScreenContent(application, stack), pages_(framesOf(params.names)), callback_(params.callback),
      box_(insert(style.newBox({.style = cardBox(), .width = 285, .height = 334}))),
      stateMachine_(
          tutorialPages(static_cast<int>(pages_.size()), std::bind_front(&ContentTutorial::showPage, this), [this] {
              audio.playSound(sounds::kTutorialEnd);
              finish();
          }))
{
    if (!params.disableAnimation)
        box_.setScale(kTinyScale);
}

void ContentTutorial::onStart()
{
    ScreenContent::onStart();
    touchListener_ = touch.subscribe([this](const engine::TouchEvent& event) {
        // The page turns when the finger lifts, so one tap turns one page however many events it
        // sends.
        if (event.phase == engine::TouchPhase::ended)
            stateMachine_.transitionWithInput(TutorialInput::next);
        return true;
    });
    transitionTo(box_, {.time = 300, .easing = engine::easing::inExpo, .scale = 1}, kBoxTransition);
    // With no known names the first state is already the end, and the card closes straight away.
    stateMachine_.resetState();
}

void ContentTutorial::deactivate()
{
    ScreenContent::deactivate();
    // Without the listener, taps during the closing transition cannot drive the machine any
    // further.
    touchListener_.reset();
}

void ContentTutorial::finish()
{
    // A second call stops here, so the callback and the pop are not repeated. The card is
    // deactivated before the callback, which may bring up other content.
    if (!isActive())
        return;
    deactivate();
    if (callback_)
        callback_();

    // Under a level the card waits for its pop until that is over, and need not hold the largest sheet meanwhile.
    const auto closed = [this] {
        if (page_)
            page_->removeSelf();
        contentStack().popOrStopContent(*this);
    };
    transitionTo(box_,
                 {.time = 500,
                  .delay = 50,
                  .easing = engine::easing::outExpo,
                  .scale = kTinyScale,
                  .alpha = 0,
                  .onComplete = closed},
                 kBoxTransition);
}

// Pages count from 1 and the list from 0: page 3 shows pages_[2].
void ContentTutorial::showPage(int page)
{
    // The new page comes first, so that their sheet is held throughout.
    const auto old = std::exchange(page_, box_.insert(style.newImage(kTutorialSheet.frame(pages_[page - 1]))));
    if (old)
        old->removeSelf();
}

} // namespace game
