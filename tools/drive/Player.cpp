/*
 * Plays the game through the host: it reads buttons and gloops off the screen, picks a point and
 * taps there. Most actions go through waitUntil, which steps frame by frame until a condition
 * holds or time runs out; a condition may tap on its own, as those of goToTitle and reachPreGame
 * do. tapAt turns a search for a point into a wait followed by one tap. playTune has its own loop,
 * because it taps by a schedule. Once a chance is fixed, both loops reseed the engine's random
 * numbers before each step they take.
 */
#include "drive/Player.hpp"

#include "game/Application.hpp"
#include "rkgamekit/core/contents/RKTouchLocker.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace drive {
namespace {

constexpr int kLevelsPerPack = 9;
/// Long enough for a page of the level selection to come to rest.
constexpr double kPageTurnTime = 200;

// Climbs the parents, so a hit on a button's child counts for the button, and an object is inside
// itself. Running out of parents gives false.
bool isInside(const engine::DisplayObject* object, const engine::DisplayObject* group)
{
    return object && (object == group || isInside(object->parent(), group));
}

} // namespace

void Player::waitUntil(const std::string& what, const std::function<bool()>& condition, double limit)
{
    const engine::Clock& clock = host_.engine().clock;
    // The condition is tried before the clock is read, so it runs at least once, and success on a
    // late frame still counts. No frame follows a success, so what the condition found is still
    // current on return.
    for (const double end = clock.now() + limit; drawChance(), !condition(); host_.step())
        if (clock.now() > end)
            throw std::runtime_error(fmt::format("waited in vain for {}; surface: [{}], underwater: [{}]", what,
                                                 fmt::join(surface(), ", "), fmt::join(underwater(), ", ")));
}

void Player::waitFor(const std::string& screenName, double limit)
{
    waitUntil(
        screenName, [&] { return screen() == screenName; }, limit);
}

std::optional<engine::Point> Player::reach(const std::string& button) const
{
    // Several buttons can match one id or label. If one is covered, the search goes on to the
    // next.
    for (const rk::ButtonWidget* candidate : buttons()) {
        if (candidate->id() != button && candidate->getLabel() != button)
            continue;
        const engine::Point center = centerOf(*candidate);
        for (const engine::DisplayObject* hit : host_.engine().stage.objectsAt(center)) {
            if (isInside(hit, candidate))
                return center;
            // A touch locker, or an object outside the stage's content, ends the search for this
            // candidate. Other content in the way is passed over.
            if (dynamic_cast<const rk::RKTouchLocker*>(hit) || !isInside(hit, &host_.engine().stage.content))
                break;
        }
    }
    return std::nullopt;
}

void Player::press(const std::string& button)
{
    tapAt(button, [&] {
        // Repeated on each try, since an alert may come up during the wait.
        host_.engine().alerts.press(1);
        return reach(button);
    });
}

void Player::goToTitle()
{
    static const std::map<std::string, std::string> kWayBack{{"ContentSettings", "btBack"},
                                                             {"ContentLevelSelection", "btBack"},
                                                             {"ContentPreGame", "btBack"},
                                                             {"Game", "btPause"},
                                                             {"ContentPause", "btMenu"},
                                                             {"ContentGameOverLevelWin", "btMenu"},
                                                             {"ContentGameOverLevelLose", "btMenu"}};

    const auto stepBack = [&] {
        host_.engine().alerts.press(1);
        const auto way = kWayBack.find(screen());
        // The tutorial has no way back in the table, so it is tapped through at the centre. On a
        // screen without an entry, or with its button out of reach, nothing is tapped and the next
        // frame tries again.
        if (screen() == "ContentTutorial")
            host_.tap(application().lib.screen.center());
        else if (const auto spot = way == kWayBack.end() ? std::nullopt : reach(way->second))
            host_.tap(*spot);
        // Read afresh after the tap. The title must be alone on the surface with nothing
        // underwater, and its settings button must be reachable.
        return surface() == std::vector<std::string>{"ContentHome"} && underwater().empty() && reach("btSettings");
    };
    waitUntil("the way to the title", stepBack, 20'000);
}

void Player::openLevel(int pack, int level)
{
    waitUntil("a menu", [&] { return !screen().empty(); });
    if (screen() == "ContentHome")
        press("btPlay");
    waitFor("ContentLevelSelection");

    // The levels in view tell which page it is.
    const auto pageInView = [&] {
        // Labels number the levels straight through the packs, so the first labelled button gives
        // the page: "09" is (9 - 1) / 9 + 1 = 1, and "10" is 2. With no label in view the result
        // is 0, which no page has.
        for (const rk::ButtonWidget* button : buttons())
            if (!button->getLabel().empty())
                return (std::stoi(button->getLabel()) - 1) / kLevelsPerPack + 1;
        return 0;
    };
    waitUntil("a page", [&] { return pageInView() != 0; });
    // Turns one page at a time and lets it come to rest, as a page still moving could show labels
    // of its neighbour.
    while (pageInView() != pack) {
        press(pageInView() < pack ? "btNavigateRight" : "btNavigateLeft");
        host_.wait(kPageTurnTime);
    }
    // The reverse of the page sum, padded to two digits: pack 1, level 3 is "03", and pack 2,
    // level 3 is "12".
    press(fmt::format("{:02}", (pack - 1) * kLevelsPerPack + level));
    reachPreGame();
}

void Player::startPlay()
{
    reachPreGame();
    press("btPlay");
    waitUntil("the first wave", [&] { return play() && play()->isActive(); });
}

void Player::tapRightGloop()
{
    tapAt("a right gloop", [&] { return rightSpot(); });
}

void Player::tapWrongGloop()
{
    tapAt("a wrong gloop", [&] { return wrongSpot(); });
}

void Player::playTune(const PlayerModel& model)
{
    const engine::Clock& clock = host_.engine().clock;
    MistakeCounter mistakes;
    std::optional<bool> goesWrong; // Known from the moment that the tap is due.
    for (double due = clock.now() + timeToNextTap(model); isPlaying();) {
        std::optional<engine::Point> spot;
        if (clock.now() >= due - engine::kTimeTolerance) {
            // Asked once per tap, not once per frame, because each question adds to the counter's
            // sum. The answer is kept while no gloop can be tapped.
            if (!goesWrong)
                goesWrong = mistakes.nextTapGoesWrong(model.mistakeChance(play()->goal().kind));
            // A wave of right gloops alone leaves no room for a mistake.
            spot = *goesWrong ? wrongSpot() : std::nullopt;
            if (!spot)
                spot = rightSpot();
        }
        if (spot) {
            // Taken before the tap, so that any time the tap itself uses counts towards the pause.
            // The pause is then worked out from the screen as the tap left it.
            const double tapTime = clock.now();
            drawChance(true);
            host_.tap(*spot);
            goesWrong.reset();
            due = tapTime + timeToNextTap(model);
        } else {
            drawChance();
            host_.step();
        }
    }
}

std::optional<engine::Point> Player::wrongSpot() const
{
    // Touch areas overlap, and a right gloop or the pause button would take the touch.
    const auto isTaken = [&](engine::Point spot) {
        const auto covers = [&](const engine::DisplayObject& object) { return object.contentBounds().contains(spot); };
        return std::ranges::any_of(
                   gloops(),
                   [&](auto* gloop) { return gloop->isCorrect(play()->goal()) && covers(gloop->touchArea()); }) ||
               std::ranges::any_of(buttons(), [&](auto* button) { return covers(*button); });
    };
    // Tries the centre of each touch area, then four points 40 units off it diagonally. Right
    // gloops need no check of their own: a spot within one's touch area is already taken by that
    // same gloop.
    for (const game::Gloop* gloop : gloops())
        for (const engine::Point offset : {engine::Point{0, 0}, {-40, -40}, {40, -40}, {-40, 40}, {40, 40}})
            if (const engine::Point spot = centerOf(gloop->touchArea()) + offset;
                gloop->touchArea().contentBounds().contains(spot) && host_.engine().viewport.visible.contains(spot) &&
                !isTaken(spot))
                return spot;
    return std::nullopt;
}

void Player::tapAt(const std::string& what, const std::function<std::optional<engine::Point>()>& spot)
{
    std::optional<engine::Point> found;
    // A vain wait throws, so the point is set by the time it is tapped.
    waitUntil(what, [&] { return (found = spot()).has_value(); });
    host_.tap(*found);
}

void Player::reachPreGame()
{
    waitUntil("the pre-level card", [&] {
        if (screen() == "ContentTutorial")
            host_.tap(application().lib.screen.center());
        return screen() == "ContentPreGame";
    });
}

double Player::timeToNextTap(const PlayerModel& model) const
{
    // The last tap may have ended or paused the play, and then there is no goal to ask for.
    if (!isPlaying())
        return 0;
    const auto onScreen = gloops();
    const bool glowing = std::ranges::any_of(onScreen, &game::Gloop::isGlowing);
    // The model counts in seconds, the clock in milliseconds.
    return 1000 * model.secondsPerTap(play()->goal().kind, static_cast<int>(onScreen.size()), glowing);
}

void Player::drawChance(bool beforeTap)
{
    if (!chanceSeed_)
        return;
    // A frame's chance depends on the phrase alone, and so does what it draws, such as the next goal that shows once
    // a wave has come in, however far the player has got by then. Eight bits are more than a phrase has notes.
    const game::Game* game = play();
    // Packs the errors above bit 16, the phrase from bit 8 and the note below: 2 errors, phrase 3,
    // note 5 give 131072 + 768 + 5 = 131845. The note is left out between taps, so that frames in
    // one phrase draw alike.
    const std::uint64_t place = game
                                    ? (static_cast<std::uint64_t>(game->errors()) << 16) +
                                          (game->currentPhraseIndex() << 8) + (beforeTap ? game->currentNoteIndex() : 0)
                                    : 0;
    // The chosen seed fills the upper half and the place the lower, so seeds below 2^32 stay
    // distinct.
    host_.engine().random.seed((*chanceSeed_ << 32) + place);
}

bool Player::isPlaying() const
{
    return play() && play()->isActive() && !play()->isPaused();
}

} // namespace drive
