// A count of lives between a minimum and a maximum. Nothing is stored: whoever shows the lives follows the "lives"
// events that every change posts on the app's dispatcher, and the end when the count reaches its minimum.
#pragma once

#include "engine/Runtime.hpp"

#include <limits>
#include <optional>
#include <string_view>

namespace rk {

inline constexpr std::string_view kLivesEvent = "lives";
inline constexpr std::string_view kLivesEventPhaseChanged = "changed";
inline constexpr std::string_view kLivesEventPhaseEnded = "ended";

class RKGameLivesManager;

struct LivesEvent {
    std::string_view name = kLivesEvent;
    /// `kLivesEventPhaseChanged` or `kLivesEventPhaseEnded`.
    std::string_view phase;
    RKGameLivesManager* target = nullptr;
    /// After the change.
    double lives = 0;
    double initialLives = 0;
    /// Of a change: whether the count went up.
    std::optional<bool> increased;
};

struct GameLivesOptions {
    double lives = 1;
    double maxLives = std::numeric_limits<double>::infinity();
    /// Reaching it ends the lives.
    double minLives = 0;
};

class RKGameLivesManager {
public:
    /// Sets the count at once, so that a count out of bounds is announced as changed, and one at the minimum as the
    /// end.
    RKGameLivesManager(engine::Runtime& runtime, GameLivesOptions options = {});
    RKGameLivesManager(const RKGameLivesManager&) = delete;
    RKGameLivesManager& operator=(const RKGameLivesManager&) = delete;

    /// As given, before the bounds.
    double initialLives() const { return initialLives_; }
    double lives() const { return lives_; }
    double maxLives() const { return maxLives_; }
    double minLives() const { return minLives_; }

    /// Held within the bounds. The count at its minimum is announced as the end each time, also when it stays.
    void setLives(double count);
    void increaseLives(double amount = 1) { setLives(lives_ + amount); }
    void decreaseLives(double amount = 1) { increaseLives(-amount); }
    void resetLives() { setLives(initialLives_); }

private:
    void post(std::string_view phase, std::optional<bool> increased = std::nullopt);

    engine::Runtime& runtime_;
    double initialLives_;
    double lives_;
    double maxLives_;
    double minLives_;
};

} // namespace rk
