#include "drive/GameState.hpp"

#include "engine/display/Text.hpp"
#include "game/Application.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

namespace drive {
namespace {

using engine::Json;

/// A text this close behind one with the same words is its shadow.
constexpr double kShadowReach = 5;

template <class T>
void collectVisible(const engine::DisplayObject& object, const engine::Bounds& screen, std::vector<const T*>& found)
{
    if (!object.isVisible || object.alpha <= 0)
        return;
    if (const auto* one = dynamic_cast<const T*>(&object); one && screen.contains(object.contentBounds().center()))
        found.push_back(one);
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (const auto& child : group->children())
            collectVisible(*child, screen, found);
}

/// The objects of a class that have some opacity and their centre on the screen, from the back to the front.
template <class T>
std::vector<const T*> visible(const engine::Engine& engine)
{
    std::vector<const T*> found;
    collectVisible(engine.stage, engine.viewport.visible, found);
    return found;
}

bool isShadowOf(const engine::Text& back, const engine::Text& front)
{
    const engine::Point offset = back.position() - front.position();
    return back.parent() == front.parent() && back.text() == front.text() &&
           std::hypot(offset.x, offset.y) <= kShadowReach;
}

Json describeTexts(const engine::Engine& engine)
{
    const auto texts = visible<engine::Text>(engine);
    Json words = Json::array();
    for (std::size_t place = 0; place < texts.size(); ++place) {
        const engine::Text& text = *texts[place];
        const bool isShadow = place + 1 < texts.size() && isShadowOf(text, *texts[place + 1]);
        if (!text.text().empty() && text.fillColor().a > 0 && !isShadow)
            words.push_back(text.text());
    }
    return words;
}

Json describeAlert(const engine::Alert* alert)
{
    if (!alert)
        return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

} // namespace

// One line for each field, and one function above for each that takes work.
Json describeState(game::Application& application)
{
    const engine::Engine& engine = application.lib.engine;
    return {
        {"time", std::llround(engine.clock.now())},
        {"texts", describeTexts(engine)},
        {"alert", describeAlert(engine.alerts.current())},
    };
}

} // namespace drive
