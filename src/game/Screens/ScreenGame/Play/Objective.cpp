/*
 * Keeps the current goal, an optional preview of the next one and an optional flight of a picture
 * into the glass. showNextObjective makes a preview, change turns it into the goal and a flight,
 * and land ends the flight and calls back. Both public steps call land first, so at most one
 * flight is open. The beat of the metronome runs beside all this as a loop of transitions.
 */
#include "game/Screens/ScreenGame/Play/Objective.hpp"

#include "engine/Engine.hpp"
#include "game/Screens/GoalPictures.hpp"
#include "game/Screens/ScreenGame/ScreenGameStylesheet.hpp"
#include "rkgamekit/RKLibrary.hpp"

namespace game {
namespace {

constexpr double kPreviewScale = 0.75;
constexpr double kPreviewMargin = 10;
constexpr double kHalfFlightTime = 200;
// Shared by the slide and both halves of the flight, so that land can cancel whichever is running
// by one name.
constexpr const char* kPreviewMove = "kPreviewTransition";

} // namespace

Objective::Objective(rk::RKLibrary& lib, const LevelConfig& levelConfig)
    : RKGameObject(lib.objects), screen_(lib.screen), style_(lib.style), dealer_(levelConfig, lib.engine.random)
{
    auto& glass = insert(style_.newImage(kPlaySheet.frame("holder_bg_search")));
    glass.setPosition({screen_.screenLeft + glass.width() / 2, screen_.screenTop + glass.height() / 2});

    metronome_ = &insert(style_.newImage(kPlaySheet.frame("rhythm_on")));
    metronome_->setPosition(glass.position());
    metronome_->alpha = 0;
}

void Objective::onStart()
{
    // There is no last goal yet, so nothing is excluded from this first draw.
    goal_ = dealer_.nextGoal();
    picture_ = addPicture(goal_);
    picture_->setPosition(metronome_->position());
    tick();
}

void Objective::showNextObjective()
{
    land();
    // A preview that was never taken is replaced. The new draw avoids the current goal, not the
    // discarded one.
    if (preview_)
        preview_->picture->removeSelf();

    const Goal next = dealer_.nextGoal(goal_);
    engine::Group& picture = addPicture(next);
    preview_ = Preview{next, &picture};

    picture.setPosition({screen_.screenRight, screen_.screenTop + picture.height() / 2});
    picture.setScale(kPreviewScale);
    picture.alpha = 0;
    // Leaves a gap of 10 at the edge: a picture 60 wide moves 40 to the left, 30 for its half
    // width and 10 for the margin.
    transitionTo(picture, {.time = 500, .x = picture.x - kPreviewMargin - picture.contentWidth() / 2, .alpha = 1},
                 kPreviewMove);
}

void Objective::change(std::function<void()> callback)
{
    land();
    if (!preview_) {
        if (callback)
            callback();
        return;
    }

    engine::Group& picture = *preview_->picture;
    // The goal changes before the picture moves, so during the flight gloops are already tested
    // against the new goal while the glass still holds the old picture.
    goal_ = preview_->goal;
    preview_.reset();
    flight_ = Flight{&picture, std::move(callback)};

    const auto intoTheGlass = [this, &picture] {
        transitionTo(picture,
                     {.time = kHalfFlightTime,
                      .easing = engine::easing::inCubic,
                      .x = metronome_->x,
                      .y = metronome_->y,
                      .scale = 1,
                      .onComplete = [this] { land(); }},
                     kPreviewMove);
    };
    // First half: up to double size near the centre. Alpha is included because the preview may
    // still have been fading in. The second half follows on completion and ends in land().
    transitionTo(picture,
                 {.time = kHalfFlightTime,
                  .easing = engine::easing::outCubic,
                  .x = screen_.centerX,
                  .y = screen_.centerY - 30,
                  .scale = 2,
                  .alpha = 1,
                  .onComplete = intoTheGlass},
                 kPreviewMove);
}

void Objective::finish()
{
    // The fade starts after the stop, which would otherwise end it along with the object's other
    // transitions, the beat among them.
    gameObject_stop();
    transitionTo(*this, {.time = 400, .alpha = 0, .onComplete = [this] { removeSelf(); }});
}

engine::Group& Objective::addPicture(const Goal& goal)
{
    auto& picture = add<engine::Group>();
    const GoalPictures parts{style_, kPlaySheet, goal};
    switch (goal.kind) {
    case GoalKind::color: picture.insert(parts.swatch()); break;
    case GoalKind::shape: picture.insert(style_.newImage(kPlaySheet.frame("search_color_all"))); break;
    case GoalKind::colorOrShape: picture.insert(parts.swatch()); break;
    case GoalKind::colorAndShape: picture.insert(parts.blackHolder()); break;
    }
    // Goals of kind color carry no shape and show the swatch alone. The other kinds get the icon
    // on top of their backing.
    if (goal.shape)
        picture.insert(parts.shapeIcon());
    return picture;
}

// One beat is 10 to light up and 600 to fade, after which it calls itself again. Nothing here ends
// the loop, so it lasts as long as the object's transitions do.
void Objective::tick()
{
    const auto fade = [this] {
        transitionTo(*metronome_, {.time = 600, .alpha = 0, .onComplete = [this] { tick(); }});
    };
    transitionTo(*metronome_, {.time = 10, .alpha = 1, .onComplete = fade});
}

void Objective::land()
{
    // Emptied before anything else happens, so a callback that asks for another change finds no
    // flight here and does not land the same one twice.
    const std::optional<Flight> flight = std::exchange(flight_, std::nullopt);
    if (!flight)
        return;

    // Matters when a new request cuts a flight short: a leftover half would go on moving the
    // picture after it is placed.
    cancelTransition(kPreviewMove);
    picture_->removeSelf();
    picture_ = flight->picture;
    // Sets the final state outright, because an interrupted picture may be anywhere on its path
    // and up to twice its size.
    picture_->setPosition(metronome_->position());
    picture_->setScale(1);
    picture_->alpha = 1;
    // Runs last, when the glass already shows the new goal.
    if (flight->callback)
        flight->callback();
}

} // namespace game
