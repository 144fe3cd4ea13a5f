/*
 * Puts together the JSON answer from a `GameView` made for the one call and from the engine's
 * clock and alerts. Each helper turns one part into JSON, and a part that is absent, such as an
 * alert or a play, becomes null instead of losing its key.
 */
#include "drive/GameState.hpp"

#include "drive/GameView.hpp"
#include "engine/Engine.hpp"
#include "game/Application.hpp"
#include "rkgamekit/display/older/UIButton.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace drive {
namespace {

using engine::Json;

// `nameOf` is found through the enum's own namespace, so this works for any enum that has one
// there.
template <class Enum>
Json nameOrNull(const std::optional<Enum>& value)
{
    return value ? Json(nameOf(*value)) : Json();
}

// The position is the centre of the content bounds, the same point that `GameView` requires to be
// on the screen.
Json describeButton(const engine::DisplayObject& button, const std::string& id, const std::string& label)
{
    const engine::Point center = centerOf(button);
    return {{"id", id}, {"label", label}, {"x", center.x}, {"y", center.y}};
}

Json describeButtons(const GameView& view)
{
    Json buttons = Json::array();
    for (const rk::ButtonWidget* button : view.buttons())
        buttons.push_back(describeButton(*button, button->id(), button->getLabel()));
    // The older buttons follow all the others, whatever their depth on the screen, and are listed
    // with an empty label.
    for (const rk::UIButton* button : view.olderButtons())
        buttons.push_back(describeButton(*button, button->id(), ""));
    return buttons;
}

Json describeAlert(const engine::Alert* alert)
{
    if (!alert)
        return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

Json describePlay(const GameView& view)
{
    const game::Game* play = view.play();
    if (!play)
        return nullptr;

    Json gloops = Json::array();
    // These are the gloops that answer touches, and unlike the buttons they are not checked for
    // being on the screen. The position is that of the touch area, not of the gloop as a whole.
    for (const game::Gloop* gloop : view.gloops()) {
        const engine::Point center = centerOf(gloop->touchArea());
        gloops.push_back({{"color", nameOf(gloop->color())},
                          {"shape", nameOf(gloop->shape())},
                          {"x", center.x},
                          {"y", center.y},
                          {"glowing", gloop->isGlowing()}});
    }

    const game::Goal& goal = play->goal();
    // The seconds on the clock are not rounded. A goal without a colour or a shape has null in its
    // place.
    return {
        {"pack", play->level().packIndex},
        {"level", play->level().index},
        {"active", play->isActive()},
        {"paused", play->isPaused()},
        {"phrase", play->currentPhraseIndex()},
        {"note", play->currentNoteIndex()},
        {"errors", play->errors()},
        {"clock", play->secondsLeft()},
        {"goal", {{"kind", nameOf(goal.kind)}, {"color", nameOrNull(goal.color)}, {"shape", nameOrNull(goal.shape)}}},
        {"gloops", gloops}};
}

} // namespace

Json describeState(game::Application& application)
{
    const engine::Engine& engine = application.lib.engine;
    const GameView view(application);
    // Rounded in the same way as the times in the log, so that the two can be compared.
    return {{"time", std::llround(engine.clock.now())},
            {"surface", view.surface()},
            {"underwater", view.underwater()},
            {"buttons", describeButtons(view)},
            {"texts", view.texts()},
            {"alert", describeAlert(engine.alerts.current())},
            {"play", describePlay(view)}};
}

} // namespace drive
