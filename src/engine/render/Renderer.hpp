// Plays draw lists on the graphics card, for both hosts. Private to the engine.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Sdl.hpp"

#include <unordered_map>
#include <vector>

namespace engine {

class Engine;

class Renderer {
public:
    /// Throws when the window cannot be drawn into with OpenGL or its like.
    explicit Renderer(SDL_Window& window);

    Size windowPixels() const;

    /// Draws the engine's stage and shows it in the window.
    void present(const Engine& engine);
    /// Draws it into memory instead.
    Bitmap capture(const Engine& engine, Size pixels);

private:
    struct Uploaded {
        Lifetime source;
        /// Null for a damaged picture.
        sdl::Owned<SDL_Texture> texture;
    };

    void draw(const Engine& engine, Size pixels, SDL_Texture* target);
    /// Goes on on a new layer, empty within the area; closing lays that area on the layer below.
    void openLayer(const Bounds& area);
    void closeLayer(const Bounds& area, SDL_BlendMode blending);
    void endMask(const DrawList& list, const Batch& batch, SDL_Texture* mask);
    void drawTriangles(const DrawList& list, const Batch& batch, SDL_Texture* texture, SDL_BlendMode blending);
    void bindLayer();
    SDL_Texture* uploaded(const Texture& texture, const Engine& engine);
    sdl::Owned<SDL_Texture> newTarget(Size pixels) const;

    sdl::Owned<SDL_Renderer> renderer_;
    Painter painter_;
    std::unordered_map<const Texture*, Uploaded> uploaded_;

    // The frame that is being drawn. Each open mask has a layer as large as the frame, kept for the next one.
    SDL_Texture* target_ = nullptr;
    Size pixels_;
    SDL_Rect clip_{};
    std::vector<sdl::Owned<SDL_Texture>> layers_;
    std::size_t depth_ = 0;
};

} // namespace engine
