// What the frames of the last level cost, where 18 gloops enter while the rest of a wave leaves.
#include "engine/Engine.hpp"
#include "engine/render/Renderer.hpp"
#include "support/BareLoop.hpp"
#include "support/Display.hpp"
#include "support/Measure.hpp"
#include "support/OwnThread.hpp"
#include "support/PeerLoop.hpp"
#include "support/ScriptedGame.hpp"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

/// Until the last gloop of a new wave has risen.
constexpr int kFramesOfAChange = 30;

/// Plays the level. Each tap goes through `tap`, and the frames after a phrase's last note are left to `frame`.
void playLastLevel(ScriptedGame& game, const std::function<void(engine::Point)>& tap,
                   const std::function<void()>& frame)
{
    drive::Player& player = game.start();
    unlockLastLevel(player.application().catalogue);
    player.openLevel(kPacks, kLevelsPerPack);
    player.startPlay();

    while (player.play()->isActive()) {
        const int phrase = player.play()->currentPhraseIndex();
        if (const auto spot = player.rightSpot())
            tap(*spot);
        if (player.play()->currentPhraseIndex() == phrase || player.gloops().size() < 18)
            game.host.wait(200);
        else
            for (int i = 0; i < kFramesOfAChange && player.play()->isActive(); ++i)
                frame();
    }
}

void touch(engine::Engine& engine, engine::Point spot)
{
    engine.sendTouch(engine::TouchPhase::began, 1, spot);
    engine.sendTouch(engine::TouchPhase::ended, 1, spot);
}

void busiestFrame(benchmark::State& state)
{
    BestTimes frames;
    BestTimes taps;
    std::size_t drawCalls = 0;
    std::size_t textureRuns = 0;
    std::size_t triangles = 0;

    for (auto _ : state) {
        ScriptedGame game;
        engine::Painter painter;
        const engine::Letterbox screen(game.engine.viewport.visible, kScreenPixels);

        const auto tap = [&](engine::Point spot) { taps.add(timeOf(kThreadTime, [&] { touch(game.engine, spot); })); };
        playLastLevel(game, tap, [&] {
            const engine::DrawList* list = nullptr;
            frames.add(timeOf(kThreadTime, [&] {
                game.host.step();
                list = &painter.paintFrame(game.engine.stage, screen);
            }));

            if (auto batches = list->batches(); batches.size() > drawCalls) {
                drawCalls = batches.size();
                textureRuns = drawCalls - std::ranges::unique(batches, {}, &engine::Batch::texture).size();
                triangles = list->indices().size() / 3;
            }
        });
        frames.nextRun();
        taps.nextRun();
    }

    state.counters = {
        {"slowest_ms", percentile(frames.times(), 100)},    {"median_ms", percentile(frames.times(), 50)},
        {"slowest_tap_ms", percentile(taps.times(), 100)},  {"draw_calls", static_cast<double>(drawCalls)},
        {"texture_runs", static_cast<double>(textureRuns)}, {"triangles", static_cast<double>(triangles)}};
}
BENCHMARK(busiestFrame)->Iterations(BestTimes::kRuns)->Unit(benchmark::kSecond);

engine::sdl::Owned<SDL_Window> openWindow(int left)
{
    return engine::sdl::ownOrFail(SDL_CreateWindow("gloop-bench", left, 0, static_cast<int>(kScreenPixels.width),
                                                   static_cast<int>(kScreenPixels.height), SDL_WINDOW_OPENGL),
                                  "cannot open a window");
}

void frameAgainstBareLoop(benchmark::State& state)
{
    const Display display;
    const engine::sdl::Video video("x11");
    const auto gameWindow = openWindow(0);
    const auto bareWindow = openWindow(static_cast<int>(kScreenPixels.width));
    engine::Renderer renderer(*gameWindow);
    BareLoop bareLoop(*bareWindow);
    std::vector<double> gameTimes;
    std::vector<double> bareTimes;

    for (auto _ : state) {
        ScriptedGame game;
        engine::Painter painter;
        const engine::Letterbox screen(game.engine.viewport.visible, kScreenPixels);

        // The two take turns, so that both meet the same load. Each first draws untimed, to take the card over.
        playLastLevel(game, std::bind_front(touch, std::ref(game.engine)), [&] {
            renderer.present(game.engine);
            gameTimes.push_back(timeOf(kRealTime, [&] {
                game.host.step();
                renderer.present(game.engine);
            }));

            const engine::DrawList& list = painter.paintFrame(game.engine.stage, screen);
            bareLoop.upload(list);
            bareLoop.present(list);
            bareTimes.push_back(timeOf(kRealTime, [&] { bareLoop.present(list); }));
        });
    }

    state.counters = {{"game_ms", percentile(gameTimes, 50)},
                      {"bare_ms", percentile(bareTimes, 50)},
                      {"ratio", percentile(gameTimes, 50) / percentile(bareTimes, 50)}};
}
BENCHMARK(frameAgainstBareLoop)->Iterations(1)->Unit(benchmark::kSecond);

/// The level is played this often, and each frame keeps its best times.
constexpr int kPeerRuns = 3;

void frameAgainstPeer(benchmark::State& state)
{
    // SFML keeps its connection to the X server until the process ends, and ends the process when the server goes
    // first.
    static const Display display;
    const engine::sdl::Video video("x11");
    const auto gameWindow = openWindow(0);
    engine::Renderer renderer(*gameWindow);
    OwnThread<PeerLoop> peer(kScreenPixels, static_cast<int>(kScreenPixels.width));
    BestTimes ours;
    BestTimes drawing;
    BestTimes peers;
    BestTimes paints;
    int drawCalls = 0;
    int peerDrawCalls = 0;

    for (auto _ : state) {
        ScriptedGame game;
        engine::Painter painter;
        const engine::Letterbox screen(game.engine.viewport.visible, kScreenPixels);

        // As against the bare loop, the two take turns and each first draws untimed. Each counts the processor time of
        // its own drawing thread, since the pixels are Mesa's, on threads of their own.
        playLastLevel(game, std::bind_front(touch, std::ref(game.engine)), [&] {
            renderer.present(game.engine);
            const double update = timeOf(kThreadTime, [&] { game.host.step(); });
            const double draw = timeOf(kThreadTime, [&] { renderer.present(game.engine); });
            ours.add(update + draw);
            drawing.add(draw);
            drawCalls = std::max(drawCalls, renderer.drawCalls());

            const engine::DrawList* painted = nullptr;
            paints.add(timeOf(kThreadTime, [&] { painted = &painter.paintFrame(game.engine.stage, screen); }));
            const engine::DrawList& list = *painted;
            peer.run([&](PeerLoop& loop) {
                loop.record(list);
                loop.present();
                peers.add(timeOf(kThreadTime, [&] { loop.present(); }));
                peerDrawCalls = std::max(peerDrawCalls, loop.drawCalls());
            });
        });
        ours.nextRun();
        drawing.nextRun();
        peers.nextRun();
        paints.nextRun();
    }

    const double peerTime = percentile(peers.times(), 50);
    state.counters = {{"ours_ms", percentile(ours.times(), 50)},
                      {"drawing_ms", percentile(drawing.times(), 50)},
                      {"peer_ms", peerTime},
                      {"paint_ms", percentile(paints.times(), 50)},
                      {"draw_calls", drawCalls},
                      {"peer_draw_calls", peerDrawCalls},
                      {"ratio", percentile(ours.times(), 50) / peerTime},
                      {"drawing_ratio", percentile(drawing.times(), 50) / peerTime}};
}
BENCHMARK(frameAgainstPeer)->Iterations(kPeerRuns)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
