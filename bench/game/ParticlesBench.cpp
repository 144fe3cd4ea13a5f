// What the particle engine and the physics world cost: ten thousand particles of one picture against bare SDL that
// moves and draws the same quads, and how the cost of particles and of bodies grows with their number.
#include "Scaling.hpp"
#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "engine/host/HeadlessHost.hpp"
#include "engine/physics/World.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Renderer.hpp"
#include "rkgamekit/effects/particles/RKParticles.hpp"
#include "support/BareLoop.hpp"
#include "support/Display.hpp"
#include "support/Measure.hpp"
#include "support/ScriptedGame.hpp"

#include <cmath>

namespace bench {
namespace {

constexpr int kParticleFrames = 60;
constexpr const char* kParticlePicture = "assets/RKAssets/RKClose_button.png";

/// The same quads as a frame of particles, each moved by a plain loop and written out again, with nothing around them.
class BareQuads {
public:
    explicit BareQuads(const engine::DrawList& drawn)
    {
        for (const engine::Batch& batch : drawn.batches())
            if (batch.kind == engine::Batch::Kind::triangles && batch.texture) {
                texture_ = batch.texture;
                vertices_.assign(drawn.vertices().begin() + batch.firstVertex,
                                 drawn.vertices().begin() + batch.firstVertex + batch.vertexCount);
            }
        for (std::size_t quad = 0; quad < vertices_.size() / 4; ++quad) {
            const double turn = static_cast<double>(quad);
            speeds_.push_back({static_cast<float>(std::sin(turn) * 0.1), static_cast<float>(std::cos(turn) * 0.1)});
        }
    }

    const engine::DrawList& step()
    {
        list_.clear();
        list_.use(texture_, engine::BlendMode::normal);
        for (std::size_t quad = 0; quad < speeds_.size(); ++quad) {
            const int first = list_.nextIndex();
            for (std::size_t corner = 0; corner < 4; ++corner) {
                engine::Vertex& vertex = vertices_[quad * 4 + corner];
                vertex.x += speeds_[quad].x;
                vertex.y += speeds_[quad].y;
                list_.addVertex({vertex.x, vertex.y}, vertex.color, {vertex.u, vertex.v});
            }
            list_.addQuad(first, first + 1, first + 2, first + 3);
        }
        return list_;
    }

private:
    struct Speed {
        float x = 0;
        float y = 0;
    };

    const engine::Texture* texture_ = nullptr;
    std::vector<engine::Vertex> vertices_;
    std::vector<Speed> speeds_;
    engine::DrawList list_;
};

/// A screen of slow particles of one picture that bounce off its edges and live for longer than the benchmark.
struct Sparks {
    explicit Sparks(int count)
    {
        particles.CreateEmitter("sparks", 160, 240);
        particles.CreateParticleType("spark", rk::ParticleTypeProperties{.imagePath = {kParticlePicture},
                                                                         .imageWidth = 8,
                                                                         .imageHeight = 8,
                                                                         .emissionShape = rk::EmissionShape::disc,
                                                                         .emissionRadius = 150,
                                                                         .velocityStart = 5,
                                                                         .directionVariation = 360,
                                                                         .bounceX = true,
                                                                         .bounceY = true,
                                                                         .lifeTime = 1e9});
        // A one-shot start bursts a second's worth.
        particles.AttachParticleType("sparks", "spark", count, 0, 0);
        particles.StartEmitter("sparks", true);
        particles.StartAutoUpdate();
        host.step();
        host.step();
    }

    engine::TemporaryDirectory documents;
    engine::HeadlessHost host{gameConfig(documents)};
    engine::Engine& engine = host.engine();
    rk::RKParticles particles{{.engine = engine}};
};

void particlesAgainstBareLoop(benchmark::State& state)
{
    const Display display;
    const engine::sdl::Video video("x11");
    const auto open = [](int left) {
        return engine::sdl::ownOrFail(SDL_CreateWindow("gloop-bench", left, 0, static_cast<int>(kScreenPixels.width),
                                                       static_cast<int>(kScreenPixels.height), SDL_WINDOW_OPENGL),
                                      "cannot open a window");
    };
    const auto particleWindow = open(0);
    const auto bareWindow = open(static_cast<int>(kScreenPixels.width));
    engine::Renderer renderer(*particleWindow);
    BareLoop bareLoop(*bareWindow);
    std::vector<double> particleTimes;
    std::vector<double> bareTimes;

    for (auto _ : state) {
        Sparks sparks(kMany);
        engine::Painter painter;
        const engine::Letterbox screen(sparks.engine.viewport.visible, kScreenPixels);
        BareQuads bare(painter.paintFrame(sparks.engine.stage, screen));
        bareLoop.upload(bare.step());
        renderer.present(sparks.engine);
        bareLoop.present(bare.step());

        // The two take turns, so that both meet the same load.
        for (int frame = 0; frame < kParticleFrames; ++frame) {
            particleTimes.push_back(timeOf(kRealTime, [&] {
                sparks.host.step();
                renderer.present(sparks.engine);
            }));
            bareTimes.push_back(timeOf(kRealTime, [&] { bareLoop.present(bare.step()); }));
        }
    }
    state.counters = {{"particles_ms", percentile(particleTimes, 50)},
                      {"bare_ms", percentile(bareTimes, 50)},
                      {"ratio", percentile(particleTimes, 50) / percentile(bareTimes, 50)}};
}
BENCHMARK(particlesAgainstBareLoop)->Iterations(1)->Unit(benchmark::kSecond);

/// Passes over live particles, and their draw list.
void particles(benchmark::State& state)
{
    Sparks sparks(static_cast<int>(state.range(0)));
    engine::Painter painter;
    const engine::Letterbox screen(sparks.engine.viewport.visible, kScreenPixels);
    for (auto _ : state) {
        sparks.host.step();
        benchmark::DoNotOptimize(painter.paintFrame(sparks.engine.stage, screen));
    }
    state.counters["live"] = static_cast<double>(sparks.particles.CountParticles());
}
BENCHMARK(particles)->Apply(atBothSizes);

/// Steps of a world where crates drift side by side at one speed, each in a column of its own, so that none rests,
/// sleeps or meets another, and every step costs the same.
void bodies(benchmark::State& state)
{
    engine::HeadlessHost host{{}};
    engine::Engine& engine = host.engine();
    engine::physics::World world({engine.runtime, engine.clock}, engine::Point{0, 0});
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& crate = engine.stage.content.add<engine::Rect>(engine::Size{4, 4}, engine::Point{8.0 * i, 0});
        world.addBody(crate)->setLinearVelocity({0, 60});
    }
    for (auto _ : state)
        host.step();
    state.counters["bodies"] = static_cast<double>(world.bodyCount());
}
BENCHMARK(bodies)->Arg(kFew / 10)->Arg(kMany / 10)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
