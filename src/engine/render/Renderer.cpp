/*
 * Walks the painter's batches in order and turns them into SDL draw calls, either onto the window
 * or onto a texture that is read back. Neighbouring batches that share a texture and a blend mode
 * pile up in one vertex and one index list, which are sent and emptied together. A picture goes to
 * the card when a batch first needs it, and is let go at the start of a frame that finds its
 * source ended. Masks nest as a stack of layers, where the depth tells which one is drawn on, so
 * each opening needs its closing before the frame is done.
 */
#include "engine/render/Renderer.hpp"

#include "engine/Engine.hpp"
#include "engine/render/LeakCheck.hpp"

#include <algorithm>
#include <cmath>
#include <span>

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
    // With a source of 0.25 at alpha 0.5 over a target of 0.8 this gives 0.25 * 0.8 + 0.8 * 0.5 =
    // 0.6, halfway between the untouched 0.8 and the full product 0.4.
    case BlendMode::multiply: return blending(SDL_BLENDFACTOR_DST_COLOR, uncovered, zero, one);
    case BlendMode::screen: return blending(one, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, one, uncovered);
    case BlendMode::normal: break;
    }
    return blending(one, uncovered, one, uncovered);
}

/// Keeps as much of the target as the source is opaque.
SDL_BlendMode maskBlending()
{
    // Colour and alpha shrink alike, or the result would no longer be multiplied by its alpha: a
    // mask of alpha 0.5 turns colour 0.8 at alpha 1 into 0.4 at 0.5.
    return blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

/// The side of a page of small pictures, and the largest picture that goes on one. Each picture keeps a border of
/// copies of its edge pixels on the page, so that filtering at its edges sees what it would see at a texture's.
constexpr int kPageSide = 1024;
constexpr int kLargestOnPage = 512;
constexpr int kBorder = 1;

/// The bitmap with its border.
Bitmap bordered(const Bitmap& bitmap)
{
    Bitmap framed(bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder);
    for (int y = 0; y < framed.height; ++y) {
        // Clamping repeats the edges: a bitmap 3 wide is read at columns 0, 0, 1, 2, 2. It needs
        // at least one row and one column, which the caller checks.
        const int row = std::clamp(y - kBorder, 0, bitmap.height - 1);
        for (int x = 0; x < framed.width; ++x)
            framed.at(x, y) = bitmap.at(std::clamp(x - kBorder, 0, bitmap.width - 1), row);
    }
    return framed;
}

int toInt(double pixels)
{
    return static_cast<int>(std::lround(pixels));
}

/// The pixels whose centres lie inside.
SDL_Rect pixelsOf(const Bounds& area)
{
    // The edges are rounded, not the size, so areas that share an edge meet without a gap. From
    // 0.4 to 2.6 gives 0 to 3, three pixels, where rounding the width of 2.2 would give two.
    return {toInt(area.xMin), toInt(area.yMin), toInt(area.xMax) - toInt(area.xMin),
            toInt(area.yMax) - toInt(area.yMin)};
}

} // namespace

Renderer::Renderer(SDL_Window& window)
    : renderer_(sdl::ownOrFail(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                               "cannot draw with OpenGL"))
{
    keepLibrariesForLeakCheck();
    // Later calls that set a blend mode do not look at their result, so a renderer that cannot
    // compose its own modes has to be turned down here.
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
    // This reads the target that is bound, which is the right one because closing the outermost
    // layer binds it again.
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
    std::erase_if(uploaded_, [this](auto& entry) {
        if (!entry.second.source.hasEnded())
            return false;
        // The place on a page is given back while the entry still knows it; erasing the entry then
        // frees a texture of its own.
        forget(entry.second);
        return true;
    });
    // Layers are as large as the frame, so a capture of another size than the window's drops them,
    // and so does the next frame in the window.
    if (std::exchange(pixels_, pixels) != pixels)
        layers_.clear();
    target_ = target;
    depth_ = 0;
    drawCalls_ = 0;
    clip_ = pixelsOf(screen.area);

    bindLayer();
    // Clearing ignores the clip rectangle, so the bars around the stage turn black too, while
    // later drawing stays inside it.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());

    // Runs of triangles that lie on one texture and blend alike are drawn as one, in their order.
    const Placement plain;
    const std::vector<Batch>& batches = list.batches();
    for (std::size_t next = 0; next < batches.size();) {
        const Batch& batch = batches[next++];
        // The reference stays good while the run below uploads further pictures, since an
        // unordered_map does not move its elements when it grows.
        const Placement& placement = batch.texture ? uploaded(*batch.texture, engine) : plain;
        if (batch.kind == Batch::Kind::beginMask) {
            openLayer(batch.maskArea);
        } else if (batch.kind == Batch::Kind::endMask) {
            endMask(list, batch, placement);
        } else if (placement.texture || !batch.texture) {
            gather(list, batch, placement);
            // Batches with and without a texture must not mix: a damaged picture has a null
            // placement just like a plain shape, and would be drawn as one.
            for (; next < batches.size() && batches[next].kind == Batch::Kind::triangles &&
                   batches[next].blendMode == batch.blendMode && !batches[next].texture == !batch.texture;
                 ++next) {
                const Batch& following = batches[next];
                const Placement& more = following.texture ? uploaded(*following.texture, engine) : plain;
                if (more.texture != placement.texture)
                    break;
                gather(list, following, more);
            }
            drawGathered(placement.texture, blendingOf(batch.blendMode));
        }
    }
}

void Renderer::openLayer(const Bounds& area)
{
    // A layer is made only when masks nest deeper than before at this frame size; otherwise the
    // one from an earlier mask is used again.
    if (++depth_ > layers_.size())
        layers_.push_back(newTarget(pixels_));
    bindLayer();

    const SDL_Rect rect = pixelsOf(area);
    // A layer used before still holds old pixels, and blending transparent black over them would
    // change nothing, so it has to overwrite them. Only the area is emptied, as only the area is
    // copied back.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_.get(), &rect);
    ++drawCalls_;
}

void Renderer::closeLayer(const Bounds& area, SDL_BlendMode blending)
{
    // The depth drops first, so that the layer below becomes the target before this one is drawn
    // from.
    SDL_Texture* layer = layers_[--depth_].get();
    bindLayer();

    const SDL_Rect rect = pixelsOf(area);
    SDL_SetTextureBlendMode(layer, blending);
    SDL_RenderCopy(renderer_.get(), layer, &rect, &rect);
    ++drawCalls_;
}

// Two layers are open after the mask is drawn: what is masked, and the mask above it. The first
// closing scales the lower layer by the mask's alpha, the second lays the result on what was there
// before. With a damaged mask the upper layer stays empty and hides everything. Apart from its
// content, a mask that is drawn costs five calls: two to empty layers, one to draw it and two to
// close.
void Renderer::endMask(const DrawList& list, const Batch& batch, const Placement& mask)
{
    // The mask gets a layer too, whose emptiness hides what lies in the corners beside a mask that is turned.
    openLayer(batch.maskArea);
    if (mask.texture || !batch.texture) {
        gather(list, batch, mask);
        drawGathered(mask.texture, SDL_BLENDMODE_NONE);
    }
    closeLayer(batch.maskArea, maskBlending());
    closeLayer(batch.maskArea, blendingOf(BlendMode::normal));
}

void Renderer::gather(const DrawList& list, const Batch& batch, const Placement& placement)
{
    // A batch counts its indices from its own first vertex. After a batch of 4 vertices, index 2
    // of the next one becomes 6.
    const auto base = static_cast<std::int32_t>(vertices_.size());
    const auto vertices = std::span(list.vertices()).subspan(batch.firstVertex, batch.vertexCount);
    for (Vertex vertex : vertices) {
        vertex.u = placement.u + vertex.u * placement.width;
        vertex.v = placement.v + vertex.v * placement.height;
        vertices_.push_back(vertex);
    }
    for (const std::int32_t index : std::span(list.indices()).subspan(batch.firstIndex, batch.indexCount))
        indices_.push_back(base + index);
}

void Renderer::drawGathered(SDL_Texture* texture, SDL_BlendMode blending)
{
    if (!indices_.empty()) {
        // SDL takes the blend mode from the texture if there is one, and from the renderer if not.
        if (texture)
            SDL_SetTextureBlendMode(texture, blending);
        else
            SDL_SetRenderDrawBlendMode(renderer_.get(), blending);

        // SDL reads position, colour and texel straight out of the vertices, a whole Vertex apart,
        // so a Pixel must match an SDL_Color in size.
        static_assert(sizeof(Pixel) == sizeof(SDL_Color));
        const Vertex& first = vertices_.front();
        SDL_RenderGeometryRaw(renderer_.get(), texture, &first.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                              sizeof(Vertex), static_cast<int>(vertices_.size()), indices_.data(),
                              static_cast<int>(indices_.size()), sizeof(std::int32_t));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

void Renderer::bindLayer()
{
    SDL_SetRenderTarget(renderer_.get(), depth_ == 0 ? target_ : layers_[depth_ - 1].get());
    // The clip rectangle does not carry over to a texture that becomes the target, so it is set
    // after each switch.
    SDL_RenderSetClipRect(renderer_.get(), &clip_);
}

const Renderer::Placement& Renderer::uploaded(const Texture& texture, const Engine& engine)
{
    // A picture that failed keeps its entry with a null texture, so it is neither read again nor
    // reported again while its source lives.
    const auto [entry, isNew] = uploaded_.try_emplace(&texture, Uploaded{.source = texture.lifetime()});
    Uploaded& onCard = entry->second;
    if (!isNew)
        return onCard.placement;

    const Bitmap bitmap = texture.pixels();
    // A bitmap without rows or columns has no edge to copy into a border; alone, the card refuses it as damaged.
    const bool fitsOnPage =
        bitmap.width > 0 && bitmap.height > 0 && bitmap.width <= kLargestOnPage && bitmap.height <= kLargestOnPage;
    if (!(fitsOnPage && placeOnPage(onCard, bitmap))) {
        onCard.own = newTexture(bitmap.width, bitmap.height);
        if (onCard.own) {
            SDL_UpdateTexture(onCard.own.get(), nullptr, bitmap.pixels.data(), bitmap.bytesPerRow());
            onCard.placement.texture = onCard.own.get();
        } else {
            engine.console.print("WARNING : Renderer : a picture is damaged or too large, and is left out");
        }
    }
    return onCard.placement;
}

bool Renderer::placeOnPage(Uploaded& entry, const Bitmap& bitmap)
{
    const Bitmap framed = bordered(bitmap);
    Page* page = nullptr;
    std::optional<PixelArea> area;
    for (auto candidate = pages_.begin(); candidate != pages_.end() && !area; ++candidate) {
        area = candidate->packer.place(framed.width, framed.height);
        page = &*candidate;
    }
    if (!area) {
        auto texture = newTexture(kPageSide, kPageSide);
        if (!texture)
            return false;
        // Entries point to their page, which a list allows: adding or removing other pages does
        // not move it.
        page = &pages_.emplace_back(Page{std::move(texture), PagePacker(kPageSide)});
        area = page->packer.place(framed.width, framed.height);
    }

    const SDL_Rect rect{area->x, area->y, area->width, area->height};
    SDL_UpdateTexture(page->texture.get(), &rect, framed.pixels.data(), framed.bytesPerRow());
    entry.page = page;
    entry.area = *area;
    constexpr float kTexel = 1.0F / kPageSide;
    // The placement leaves out the border. A picture 256 wide whose area starts at x = 100 gets u
    // = 101 / 1024 and width 0.25.
    entry.placement = {.texture = page->texture.get(),
                       .u = static_cast<float>(area->x + kBorder) * kTexel,
                       .v = static_cast<float>(area->y + kBorder) * kTexel,
                       .width = static_cast<float>(bitmap.width) * kTexel,
                       .height = static_cast<float>(bitmap.height) * kTexel};
    return true;
}

/// A page that holds no picture any more goes.
void Renderer::forget(const Uploaded& entry)
{
    if (!entry.page)
        return;
    entry.page->packer.release(entry.area);
    // The entry's page pointer may dangle after this, so the entry must be dropped as well.
    if (entry.page->packer.isEmpty())
        pages_.remove_if([&](const Page& page) { return &page == entry.page; });
}

sdl::Owned<SDL_Texture> Renderer::newTexture(int width, int height) const
{
    // Null is an answer here, not an error: the callers fall back on a texture of the picture's
    // own or leave it out.
    sdl::Owned<SDL_Texture> texture(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture)
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

sdl::Owned<SDL_Texture> Renderer::newTarget(Size pixels) const
{
    return sdl::ownOrFail(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                            toInt(pixels.width), toInt(pixels.height)),
                          "cannot make a layer to draw on");
}

} // namespace engine
