// The floor under a frame: ready-made triangles, handed to SDL with nothing around them.
#pragma once

#include "engine/graphics/Texture.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Sdl.hpp"

#include <map>

namespace bench {

// Draws a draw list's triangles straight through SDL's renderer. upload copies each texture that
// the list names into an SDL texture, kept under the engine texture's address, and present looks
// it up there. So a list needs its upload before its present; a texture already held is not copied
// again.
class BareLoop {
public:
    explicit BareLoop(SDL_Window& window) : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED)) {}

    /// Gives the card what the list needs.
    void upload(const engine::DrawList& list)
    {
        // Textures are known by address, and a new one may take the address of one that has gone.
        // Ended entries go first, or the check below would keep the old picture.
        std::erase_if(textures_, [](const auto& entry) { return entry.second.source.hasEnded(); });
        for (const engine::Batch& batch : list.batches())
            if (batch.texture && !textures_.contains(batch.texture))
                textures_[batch.texture] = {batch.texture->lifetime(), textureOf(batch.texture->pixels())};
    }

    void present(const engine::DrawList& list)
    {
        SDL_RenderClear(renderer_.get());
        for (const engine::Batch& batch : list.batches()) {
            if (batch.kind != engine::Batch::Kind::triangles)
                continue;
            // A batch's indices count from its own first vertex, so the pointers start there: with
            // firstVertex 100, index 2 means vertex 102.
            const engine::Vertex& first = list.vertices()[batch.firstVertex];
            SDL_RenderGeometryRaw(renderer_.get(), batch.texture ? textures_[batch.texture].texture.get() : nullptr,
                                  &first.x, sizeof first, reinterpret_cast<const SDL_Color*>(&first.color),
                                  sizeof first, &first.u, sizeof first, batch.vertexCount,
                                  &list.indices()[batch.firstIndex], batch.indexCount, sizeof(std::int32_t));
        }
        SDL_RenderPresent(renderer_.get());
    }

private:
    struct Uploaded {
        engine::Lifetime source;
        engine::sdl::Owned<SDL_Texture> texture;
    };

    engine::sdl::Owned<SDL_Texture> textureOf(const engine::Bitmap& bitmap) const
    {
        auto texture = engine::sdl::ownOrFail(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                                SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
                                              "cannot make a texture");
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.bytesPerRow());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        return texture;
    }

    // Declared before the textures, so destroyed after them: destroying an SDL renderer also frees
    // its textures.
    engine::sdl::Owned<SDL_Renderer> renderer_;
    std::map<const engine::Texture*, Uploaded> textures_;
};

} // namespace bench
