// Plays draw lists on the graphics card, for both hosts. Private to the engine.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/render/PagePacker.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Sdl.hpp"

#include <list>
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

    /// Those of the last frame, for the benchmarks.
    int drawCalls() const { return drawCalls_; }

private:
    /// Small pictures share pages, so that the runs of a frame that use several of them take one draw call.
    struct Page {
        sdl::Owned<SDL_Texture> texture;
        PagePacker packer;
    };
    /// Where a picture lies on the card, in fractions of the texture that holds it.
    struct Placement {
        /// Null for a damaged picture.
        SDL_Texture* texture = nullptr;
        float u = 0;
        float v = 0;
        float width = 1;
        float height = 1;
    };
    struct Uploaded {
        Lifetime source;
        Placement placement;
        /// A picture too large for a page has a texture of its own.
        sdl::Owned<SDL_Texture> own;
        Page* page = nullptr;
        PixelArea area;
    };

    void draw(const Engine& engine, Size pixels, SDL_Texture* target);
    /// Goes on on a new layer, empty within the area; closing lays that area on the layer below.
    void openLayer(const Bounds& area);
    void closeLayer(const Bounds& area, SDL_BlendMode blending);
    void endMask(const DrawList& list, const Batch& batch, const Placement& mask);
    /// Adds the batch's triangles to those of the next draw call.
    void gather(const DrawList& list, const Batch& batch, const Placement& placement);
    void drawGathered(SDL_Texture* texture, SDL_BlendMode blending);
    void bindLayer();
    const Placement& uploaded(const Texture& texture, const Engine& engine);
    bool placeOnPage(Uploaded& entry, const Bitmap& bitmap);
    void forget(const Uploaded& entry);
    sdl::Owned<SDL_Texture> newTexture(int width, int height) const;
    sdl::Owned<SDL_Texture> newTarget(Size pixels) const;

    sdl::Owned<SDL_Renderer> renderer_;
    Painter painter_;
    std::unordered_map<const Texture*, Uploaded> uploaded_;
    std::list<Page> pages_;
    /// The triangles of one draw call, their texels moved to where their pictures lie.
    std::vector<Vertex> vertices_;
    std::vector<std::int32_t> indices_;

    // The frame that is being drawn. Each open mask has a layer as large as the frame, kept for the next one.
    SDL_Texture* target_ = nullptr;
    Size pixels_;
    SDL_Rect clip_{};
    std::vector<sdl::Owned<SDL_Texture>> layers_;
    std::size_t depth_ = 0;
    int drawCalls_ = 0;
};

} // namespace engine
