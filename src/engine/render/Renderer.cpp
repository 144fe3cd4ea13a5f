#include "engine/render/Renderer.hpp"

#include "engine/Engine.hpp"
#include "engine/render/LeakCheck.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha,
                       SDL_BlendFactor targetAlpha)
{
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha, targetAlpha,
                                      SDL_BLENDOPERATION_ADD);
}

/// SDL's own modes expect colours that are not multiplied by their alpha.
SDL_BlendMode blendingOf(BlendMode mode)
{
    constexpr auto zero = SDL_BLENDFACTOR_ZERO;
    constexpr auto one = SDL_BLENDFACTOR_ONE;
    constexpr auto uncovered = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (mode) {
    case BlendMode::add: return blending(one, one, zero, one);
    case BlendMode::multiply: return blending(SDL_BLENDFACTOR_DST_COLOR, uncovered, zero, one);
    case BlendMode::screen: return blending(one, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, one, uncovered);
    case BlendMode::normal: break;
    }
    return blending(one, uncovered, one, uncovered);
}

/// Keeps as much of the target as the source is opaque.
SDL_BlendMode maskBlending()
{
    return blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

int toInt(double pixels)
{
    return static_cast<int>(std::lround(pixels));
}

/// The pixels whose centres lie inside.
SDL_Rect pixelsOf(const Bounds& area)
{
    return {toInt(area.xMin), toInt(area.yMin), toInt(area.xMax) - toInt(area.xMin),
            toInt(area.yMax) - toInt(area.yMin)};
}

} // namespace

Renderer::Renderer(SDL_Window& window)
    : renderer_(sdl::ownOrFail(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                               "cannot draw with OpenGL"))
{
    keepLibrariesForLeakCheck();
    if (SDL_SetRenderDrawBlendMode(renderer_.get(), maskBlending()) != 0)
        sdl::fail("cannot blend with this renderer");
}

Size Renderer::windowPixels() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {std::max(1.0, 1.0 * width), std::max(1.0, 1.0 * height)};
}

void Renderer::present(const Engine& engine)
{
    draw(engine, windowPixels(), nullptr);
    SDL_RenderPresent(renderer_.get());
}

Bitmap Renderer::capture(const Engine& engine, Size pixels)
{
    const auto target = newTarget(pixels);
    draw(engine, pixels, target.get());
    Bitmap frame(toInt(pixels.width), toInt(pixels.height));
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             frame.bytesPerRow()) != 0)
        sdl::fail("cannot read the frame");
    return frame;
}

void Renderer::draw(const Engine& engine, Size pixels, SDL_Texture* target)
{
    const Letterbox screen(engine.viewport.visible, pixels);
    const DrawList& list = painter_.paintFrame(engine.stage, screen);

    // Before any look-up, since a new texture may stand at the address of one that has ended.
    std::erase_if(uploaded_, [](const auto& entry) { return entry.second.source.hasEnded(); });
    if (std::exchange(pixels_, pixels) != pixels)
        layers_.clear();
    target_ = target;
    depth_ = 0;
    clip_ = pixelsOf(screen.area);

    bindLayer();
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());

    for (const Batch& batch : list.batches()) {
        SDL_Texture* texture = batch.texture ? uploaded(*batch.texture, engine) : nullptr;
        if (batch.kind == Batch::Kind::beginMask)
            openLayer(batch.maskArea);
        else if (batch.kind == Batch::Kind::endMask)
            endMask(list, batch, texture);
        else if (texture || !batch.texture)
            drawTriangles(list, batch, texture, blendingOf(batch.blendMode));
    }
}

void Renderer::openLayer(const Bounds& area)
{
    if (++depth_ > layers_.size())
        layers_.push_back(newTarget(pixels_));
    bindLayer();

    const SDL_Rect rect = pixelsOf(area);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_.get(), &rect);
}

void Renderer::closeLayer(const Bounds& area, SDL_BlendMode blending)
{
    SDL_Texture* layer = layers_[--depth_].get();
    bindLayer();

    const SDL_Rect rect = pixelsOf(area);
    SDL_SetTextureBlendMode(layer, blending);
    SDL_RenderCopy(renderer_.get(), layer, &rect, &rect);
}

void Renderer::endMask(const DrawList& list, const Batch& batch, SDL_Texture* mask)
{
    // The mask gets a layer too, whose emptiness hides what lies in the corners beside a mask that is turned.
    openLayer(batch.maskArea);
    drawTriangles(list, batch, mask, SDL_BLENDMODE_NONE);
    closeLayer(batch.maskArea, maskBlending());
    closeLayer(batch.maskArea, blendingOf(BlendMode::normal));
}

void Renderer::drawTriangles(const DrawList& list, const Batch& batch, SDL_Texture* texture, SDL_BlendMode blending)
{
    if (batch.indexCount == 0)
        return;
    if (texture)
        SDL_SetTextureBlendMode(texture, blending);
    else
        SDL_SetRenderDrawBlendMode(renderer_.get(), blending);

    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    const Vertex& first = list.vertices()[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer_.get(), texture, &first.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u, sizeof(Vertex),
                          batch.vertexCount, &list.indices()[batch.firstIndex], batch.indexCount, sizeof(std::int32_t));
}

void Renderer::bindLayer()
{
    SDL_SetRenderTarget(renderer_.get(), depth_ == 0 ? target_ : layers_[depth_ - 1].get());
    SDL_RenderSetClipRect(renderer_.get(), &clip_);
}

SDL_Texture* Renderer::uploaded(const Texture& texture, const Engine& engine)
{
    const auto [entry, isNew] = uploaded_.try_emplace(&texture, Uploaded{texture.lifetime()});
    auto& onCard = entry->second.texture;
    if (!isNew)
        return onCard.get();

    const Bitmap bitmap = texture.pixels();
    onCard.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                   bitmap.height));
    if (onCard) {
        SDL_UpdateTexture(onCard.get(), nullptr, bitmap.pixels.data(), bitmap.bytesPerRow());
        SDL_SetTextureScaleMode(onCard.get(), SDL_ScaleModeLinear);
    } else {
        engine.console.print("WARNING : Renderer : a picture is damaged or too large, and is left out");
    }
    return onCard.get();
}

sdl::Owned<SDL_Texture> Renderer::newTarget(Size pixels) const
{
    return sdl::ownOrFail(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                            toInt(pixels.width), toInt(pixels.height)),
                          "cannot make a layer to draw on");
}

} // namespace engine
