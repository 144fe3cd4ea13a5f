/*
 * Answers questions about the running game by looking afresh on each call; nothing is cached. The
 * contents, the play and the win result come from the two content stacks of the background, which
 * `background` finds only while a `ScreenGame` is the current scene; otherwise those answers are
 * empty or null. Buttons and texts come from a walk over the whole stage, whatever the scene. The
 * pointers handed out belong to the game, so they should not be kept while it runs on.
 */
#include "drive/GameView.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Text.hpp"
#include "game/Application.hpp"
#include "game/Screens/ContentGameOverLevelWin/ContentGameOverLevelWin.hpp"
#include "game/Screens/ScreenGame/ScreenGame.hpp"

#include <cmath>

namespace drive {
namespace {

/// A text this close behind one with the same words is its shadow.
constexpr double kShadowReach = 5;

// Visits an object before its children, and the children in their order, which gives the order
// from back to front. Whether something in front covers an object is not considered.
template <class T>
void collectVisible(const engine::DisplayObject& object, const engine::Bounds& screen, std::vector<const T*>& found)
{
    // Leaves out everything below a hidden or fully transparent object too. A centre off the
    // screen, by contrast, leaves out just the object itself, and its children are still visited.
    if (!object.isVisible || object.alpha <= 0)
        return;
    if (const auto* one = dynamic_cast<const T*>(&object); one && screen.contains(centerOf(object)))
        found.push_back(one);
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (const auto& child : group->children())
            collectVisible(*child, screen, found);
}

template <class T>
std::vector<const T*> visible(const engine::Engine& engine)
{
    std::vector<const T*> found;
    collectVisible(engine.stage, engine.viewport.visible, found);
    return found;
}

// Positions are compared only under one parent. An offset of (3, 4) is exactly 5 away and still
// counts; (4, 4) is about 5.7 away and does not.
bool isShadowOf(const engine::Text& back, const engine::Text& front)
{
    const engine::Point offset = back.position() - front.position();
    return back.parent() == front.parent() && back.text() == front.text() &&
           std::hypot(offset.x, offset.y) <= kShadowReach;
}

std::vector<std::string> namesOn(const rk::RKContentStack& stack)
{
    std::vector<std::string> names;
    // "a.b.C" gives "C". Without a dot, `rfind` gives `npos`, which wraps to 0 when 1 is added, so
    // the whole path is kept.
    for (const rk::RKContent* content : stack.contents())
        names.push_back(content->modulePath().substr(content->modulePath().rfind('.') + 1));
    return names;
}

} // namespace

std::vector<std::string> GameView::surface() const
{
    return background() ? namesOn(background()->surfaceContentStack()) : std::vector<std::string>();
}

std::vector<std::string> GameView::underwater() const
{
    return background() ? namesOn(background()->underwaterContentStack()) : std::vector<std::string>();
}

std::string GameView::screen() const
{
    // While the sea scrolls, both stacks hold something.
    const std::vector<std::string> above = surface();
    const std::vector<std::string> below = underwater();
    // True when both are filled and also when both are empty, so `back` below is called on a stack
    // that has something.
    if (above.empty() == below.empty())
        return {};
    return above.empty() ? below.back() : above.back();
}

const game::Game* GameView::play() const
{
    const game::Game* topmost = nullptr;
    // The contents run from bottom to top, so the last match is the topmost one.
    if (background())
        for (const rk::RKContent* content : background()->underwaterContentStack().contents())
            if (const auto* game = dynamic_cast<const game::Game*>(content))
                topmost = game;
    return topmost;
}

std::vector<const game::Gloop*> GameView::gloops() const
{
    std::vector<const game::Gloop*> answering;
    if (const game::Game* game = play(); game && game->wave())
        for (const game::Gloop* gloop : game->wave()->gloops())
            if (gloop->isActive())
                answering.push_back(gloop);
    return answering;
}

std::optional<engine::Point> GameView::rightSpot() const
{
    // The first match in the wave's order wins. `play` needs no check for null inside the loop, as
    // there are no gloops without a play.
    for (const game::Gloop* gloop : gloops())
        if (const engine::Point spot = centerOf(gloop->touchArea());
            gloop->isCorrect(play()->goal()) && application_.lib.engine.viewport.visible.contains(spot))
            return spot;
    return std::nullopt;
}

const game::LevelResult* GameView::winResult() const
{
    if (background())
        for (const rk::RKContent* content : background()->surfaceContentStack().contents())
            if (const auto* card = dynamic_cast<const game::ContentGameOverLevelWin*>(content))
                return &card->result();
    return nullptr;
}

std::vector<const rk::ButtonWidget*> GameView::buttons() const
{
    return visible<rk::ButtonWidget>(application_.lib.engine);
}

std::vector<const rk::UIButton*> GameView::olderButtons() const
{
    return visible<rk::UIButton>(application_.lib.engine);
}

std::vector<std::string> GameView::texts() const
{
    const auto texts = visible<engine::Text>(application_.lib.engine);
    std::vector<std::string> words;
    for (std::size_t place = 0; place < texts.size(); ++place) {
        const engine::Text& text = *texts[place];
        // Compares a text only with the next visible one, which lies in front of it. With "Go" at
        // (12, 12) followed by "Go" at (10, 10), the first is dropped and the word is listed once.
        const bool isShadow = place + 1 < texts.size() && isShadowOf(text, *texts[place + 1]);
        if (!text.text().empty() && text.fillColor().a > 0 && !isShadow)
            words.push_back(text.text());
    }
    return words;
}

const game::Background* GameView::background() const
{
    // The cast gives null for another kind of scene and also when there is no scene.
    const auto* scene = dynamic_cast<const game::ScreenGame*>(application_.lib.engine.scenes.currentScene());
    return scene ? &scene->background() : nullptr;
}

} // namespace drive
