// Plays all 45 levels with the parts of the window's host, but on the manual clock, and tells the peak after each pack.
#include "engine/Engine.hpp"
#include "engine/host/window/Preloader.hpp"
#include "engine/host/window/Window.hpp"
#include "support/Measure.hpp"
#include "support/ScriptedGame.hpp"

#include <fmt/format.h>

namespace {

/// Often enough for every picture to reach the card.
constexpr int kFramesPerDrawing = 20;
constexpr double kTapsPerSecond = 6;

} // namespace

int main()
{
    engine::Window window("Memory", game::contentConfig().size);
    bench::ScriptedGame game;
    const engine::Preloader preloader(game.engine);
    game.host.recordAudio("/dev/null");
    drive::Player& player = game.start();

    int frames = 0;
    const auto drawing = game.engine.runtime.enterFrame.subscribe([&](const engine::FrameEvent&) {
        if (++frames % kFramesPerDrawing == 0)
            window.show(game.engine);
    });

    // A picture that is dropped and decoded again in the middle of a tune would be a hitch.
    int decodedInPlay = 0;
    const auto counting = game.engine.textures.created.subscribe(
        [&](const auto&) { decodedInPlay += player.play() && player.play()->isActive(); });

    for (int pack = 1; pack <= bench::kPacks; ++pack) {
        player.openLevel(pack, 1);
        for (int level = 1; level <= bench::kLevelsPerPack; ++level) {
            player.startPlay();
            player.playTune(kTapsPerSecond);
            player.waitFor("ContentGameOverLevelWin");
            player.press(level < bench::kLevelsPerPack ? "btNext" : "btMenu");
        }
        player.waitFor("ContentLevelSelection");
        fmt::print("after_pack_{}_MB {}\n", pack, bench::peakMegabytes());
        std::fflush(stdout);
    }
    fmt::print("decoded_in_play {}\n", decodedInPlay);
}
