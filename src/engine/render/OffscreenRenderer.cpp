#include "engine/render/OffscreenRenderer.hpp"

#include "engine/render/Renderer.hpp"

namespace engine {

struct OffscreenRenderer::Parts {
    sdl::Video video{"offscreen"};
    sdl::Owned<SDL_Window> window =
        sdl::ownOrFail(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL), "cannot draw with OpenGL");
    Renderer renderer{*window};
};

OffscreenRenderer::OffscreenRenderer()
{
    // Nobody here reads the quit event that SDL would turn SIGINT and SIGTERM into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    parts_ = std::make_unique<Parts>();
}

OffscreenRenderer::~OffscreenRenderer() = default;

Bitmap OffscreenRenderer::capture(const Engine& engine, Size pixels)
{
    return parts_->renderer.capture(engine, pixels);
}

} // namespace engine
