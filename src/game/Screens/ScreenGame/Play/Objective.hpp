// The goal and its display: a magnifying glass at the top left that beats like a metronome, and, before a change, a
// preview of the next goal at the top right.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"
#include "game/Screens/ScreenGame/Play/GloopDealer.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <optional>

namespace game {

class Objective : public engine::Group, public rk::RKGameObject {
public:
    /// The goal is drawn when the object starts. It keeps only what it uses of the library.
    Objective(rk::RKLibrary& lib, const LevelConfig& levelConfig);

    /// What the gloops are tested against.
    const Goal& goal() const { return goal_; }

    // Each of these first completes a change that is under way, so that the glass never shows another goal.

    /// Draws the next goal and slides its picture in.
    void showNextObjective();
    /// Takes the previewed goal at once, flies its picture into the glass and calls back. Without a preview it only
    /// calls back.
    void change(std::function<void()> callback = {});

    void finish();

private:
    struct Preview {
        Goal goal;
        engine::Group* picture;
    };

    struct Flight {
        engine::Group* picture;
        std::function<void()> callback;
    };

    void onStart() override;

    engine::Group& addPicture(const Goal& goal);
    void tick();
    void land();

    const rk::RKScreenDimensions& screen_;
    const rk::RKStyle& style_;
    GloopDealer dealer_;
    Goal goal_;
    engine::DisplayObject* metronome_ = nullptr;
    engine::Weak<engine::Group> picture_;
    std::optional<Preview> preview_;
    std::optional<Flight> flight_;
};

} // namespace game
