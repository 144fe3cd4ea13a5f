// A scripted player for tests and benchmarks. It looks at the screen, and acts only by real touches.
// Whatever it waits for in vain, it throws about.
#pragma once

#include "drive/GameView.hpp"
#include "drive/PlayerModel.hpp"
#include "engine/host/HeadlessHost.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace drive {

class Player : public GameView {
public:
    Player(engine::HeadlessHost& host, game::Application& application) : GameView(application), host_(host) {}

    /// Runs frames until the condition holds, for `limit` ms at most.
    void waitUntil(const std::string& what, const std::function<bool()>& condition, double limit = 15'000);
    void waitFor(const std::string& screenName, double limit = 15'000);

    /// Where a tap would reach the button of that id or label, if one would now.
    std::optional<engine::Point> reach(const std::string& button) const;
    /// Taps the button as soon as it can be reached. An alert in the way is declined.
    void press(const std::string& button);

    /// From any screen.
    void goToTitle();
    /// From the title or the level selection to the level's pre-level card, through its tutorial.
    void openLevel(int pack, int level);
    /// From the dive or a pre-level card to the first wave.
    void startPlay();

    // Each waits for a gloop that it can tap.
    void tapRightGloop();
    void tapWrongGloop();
    /// Taps right gloops at that pace until the tune is over or the time is up.
    void playTune(double tapsPerSecond) { playTune(steadyPlayer(tapsPerSecond)); }
    /// From now on the game's chance is drawn afresh before each tap and each frame, from this number and the place in
    /// the tune: plays at different paces then meet the same waves and goals.
    void fixChance(std::uint64_t seed) { chanceSeed_ = seed; }
    /// Plays as the model says until the tune is over or the time is up: after each tap it takes the model's time
    /// for what is then on the screen, and taps a wrong gloop where the model makes a mistake.
    void playTune(const PlayerModel& model);

private:
    std::optional<engine::Point> wrongSpot() const;
    void tapAt(const std::string& what, const std::function<std::optional<engine::Point>()>& spot);
    void reachPreGame();
    bool isPlaying() const;
    void drawChance(bool beforeTap = false);
    /// Until the next tap, by what is now on the screen.
    double timeToNextTap(const PlayerModel& model) const;

    engine::HeadlessHost& host_;
    std::optional<std::uint64_t> chanceSeed_;
};

} // namespace drive
