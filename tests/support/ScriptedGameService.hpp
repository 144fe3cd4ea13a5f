// A game service that answers as a test tells it to, one frame after it is asked, and writes down what it was asked.
#pragma once

#include "engine/Engine.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace test {

class ScriptedGameService : public engine::GameService {
public:
    enum class Outcome { success, failure, silence };

    static ScriptedGameService& installIn(engine::Engine& engine)
    {
        const auto service = std::make_shared<ScriptedGameService>(engine.timers);
        engine.nativeModules.add(kModuleName, service);
        return *service;
    }

    explicit ScriptedGameService(engine::Timers& timers) : timers_(timers) {}

    /// How the next unlocks are answered.
    Outcome unlockOutcome = Outcome::success;
    /// Who is signed in when the service starts; nobody when empty.
    std::string player;

    std::vector<std::string> calls;

    /// Signs a player in later, as a player who opens the service's own sign-in would.
    void signIn(const std::string& name)
    {
        player = name;
        if (signInListener_)
            signInListener_({name});
    }

    void init(SignInListener listener) override
    {
        calls.emplace_back("init");
        signInListener_ = std::move(listener);
        if (!player.empty())
            timers_.performWithDelay({}, 0, [this] { signInListener_({player}); });
    }

    void unlockAchievement(const std::string& identifier, double percentComplete, bool showsCompletionBanner,
                           AnswerListener listener) override
    {
        calls.push_back(
            fmt::format("unlock {} {} {}", identifier, percentComplete, showsCompletionBanner ? "banner" : "quiet"));
        if (unlockOutcome != Outcome::silence)
            timers_.performWithDelay(
                {}, 0, [listener, isError = unlockOutcome == Outcome::failure] { listener({.isError = isError}); });
    }

    void setHighScore(const std::string& category, double value) override
    {
        calls.push_back(fmt::format("score {} {}", category, value));
    }

    void showAchievements() override { calls.emplace_back("show achievements"); }

    void showLeaderboards(const std::optional<engine::LeaderboardView>& view) override
    {
        calls.push_back(view ? fmt::format("show leaderboards {} {}", view->category, scopeName(view->timeScope))
                             : "show leaderboards");
    }

private:
    static const char* scopeName(engine::LeaderboardTimeScope scope)
    {
        using enum engine::LeaderboardTimeScope;
        return scope == today ? "today" : scope == week ? "week" : "all time";
    }

    engine::Timers& timers_;
    SignInListener signInListener_;
};

} // namespace test
