// The gloops that carry one phrase: as many right ones as the phrase has notes, and distractors among them.
#pragma once

#include "game/Screens/ScreenGame/Play/Gloop.hpp"
#include "game/Screens/ScreenGame/Play/GloopDealer.hpp"

#include <functional>
#include <vector>

namespace game {

/// What a wave stands on.
struct WaveServices {
    GloopServices gloops;
    engine::Random& random;
    const rk::RKScreenDimensions& screen;
};

struct WaveOptions {
    /// The ms before the first gloop comes in.
    double delay = 0;
    const LevelConfig& levelConfig;
    Goal goal;
    int phraseLength = 0;
    GloopListener gloopListener;
};

class Wave : public engine::Group, public rk::RKGameObject {
public:
    Wave(const WaveServices& services, WaveOptions options);

    /// The live gloops, oldest first.
    std::vector<Gloop*> gloops() const;

    /// Frees the gloop's slot and finishes it.
    void removeGloop(Gloop& gloop);
    /// Brings that many right gloops back, on free slots.
    void refillGloops(int count);

    /// Makes the right gloops glow, once until `stopGlowing`.
    void glow();
    void stopGlowing();

    /// The gloops stop answering and leave; then the wave removes itself and calls back.
    void finish(std::function<void()> callback = {});

private:
    struct Seat {
        Gloop* gloop;
        engine::Point slot;
    };

    void onStart() override;

    /// On a free slot, below its resting place.
    Gloop& addGloop(const GloopLook& look);
    void rise(Gloop& gloop, double time, double delay);

    WaveServices services_;
    WaveOptions options_;
    GloopDealer dealer_;
    std::vector<Seat> seats_;
    std::vector<engine::Point> unusedSlots_;
    bool didGlow_ = false;
};

} // namespace game
