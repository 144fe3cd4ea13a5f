// The platform's game service: achievements, leaderboards and the service's own screens of them. An app shell offers
// its own under `kModuleName`; a desktop has none.
#pragma once

#include "engine/native/NativeModules.hpp"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Timers;

struct GameServiceSignIn {
    /// The signed-in player's name; absent while nobody is signed in.
    std::optional<std::string> player;
};

struct GameServiceAnswer {
    bool isError = false;
};

enum class LeaderboardTimeScope { today, week, allTime };

/// One board, over one span of time.
struct LeaderboardView {
    std::string category;
    LeaderboardTimeScope timeScope = LeaderboardTimeScope::allTime;
};

class GameService : public NativeModule {
public:
    static constexpr const char* kModuleName = "gameService";

    /// Called once the service knows who plays, and again whenever a player signs in later.
    using SignInListener = std::function<void(const GameServiceSignIn&)>;
    /// Called at most once, in a later frame; a service may never answer.
    using AnswerListener = std::function<void(const GameServiceAnswer&)>;

    virtual void init(SignInListener listener) = 0;
    /// `percentComplete` from 0 to 100. With `showsCompletionBanner` the service shows its own banner.
    virtual void unlockAchievement(const std::string& identifier, double percentComplete, bool showsCompletionBanner,
                                   AnswerListener listener) = 0;
    /// Sets the local player's score; nothing answers.
    virtual void setHighScore(const std::string& category, double value) = 0;
    virtual void showAchievements() = 0;
    /// Without a view the screen shows every board.
    virtual void showLeaderboards(const std::optional<LeaderboardView>& view) = 0;
};

/// Stands in where there is no service: nobody ever signs in, every unlock fails, and its screens never open.
class NoGameService final : public GameService {
public:
    explicit NoGameService(Timers& timers) : timers_(timers) {}

    void init(SignInListener) override {}
    void unlockAchievement(const std::string&, double, bool, AnswerListener listener) override;
    void setHighScore(const std::string&, double) override {}
    void showAchievements() override {}
    void showLeaderboards(const std::optional<LeaderboardView>&) override {}

private:
    Timers& timers_;
};

} // namespace engine
