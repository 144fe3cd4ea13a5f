// One frame as plain triangles, in the order in which they are drawn. It keeps its memory from frame to frame, and is
// good until the display tree changes.
#pragma once

#include "engine/display/Shape.hpp"
#include "engine/graphics/Bitmap.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Texture;

struct Vertex {
    /// In pixels.
    float x = 0;
    float y = 0;
    /// In fractions of the texture.
    float u = 0;
    float v = 0;
    Pixel color;
};

/// A run of triangles that takes one draw call.
struct Batch {
    enum class Kind {
        triangles,
        /// What follows goes onto a layer of its own.
        beginMask,
        /// The layer is laid on the one below, through the mask that the triangles and the texture make.
        endMask,
    };

    Kind kind = Kind::triangles;
    /// Null for plain colour.
    const Texture* texture = nullptr;
    BlendMode blendMode = BlendMode::normal;
    /// The pixels that a mask can show.
    Bounds maskArea;

    int firstVertex = 0;
    int vertexCount = 0;
    /// The indices count from the batch's first vertex.
    int firstIndex = 0;
    int indexCount = 0;
};

class DrawList {
public:
    void clear()
    {
        vertices_.clear();
        indices_.clear();
        batches_.clear();
    }

    /// Says how the next triangles are drawn. They join the last batch if that is drawn alike.
    void use(const Texture* texture, BlendMode blendMode)
    {
        const bool joinsLast = !batches_.empty() && batches_.back().kind == Batch::Kind::triangles &&
                               batches_.back().texture == texture && batches_.back().blendMode == blendMode;
        if (!joinsLast)
            start({.texture = texture, .blendMode = blendMode});
    }

    void beginMask(const Bounds& area) { start({.kind = Batch::Kind::beginMask, .maskArea = area}); }
    /// The next triangles are the mask.
    void endMask(const Bounds& area, const Texture* texture)
    {
        start({.kind = Batch::Kind::endMask, .texture = texture, .maskArea = area});
    }

    /// Gives the vertex's index.
    int addVertex(Point position, Pixel color, Point texel = {})
    {
        vertices_.push_back({static_cast<float>(position.x), static_cast<float>(position.y),
                             static_cast<float>(texel.x), static_cast<float>(texel.y), color});
        return batches_.back().vertexCount++;
    }

    /// The index that the next vertex will get.
    int nextIndex() const { return batches_.back().vertexCount; }

    void addTriangle(int a, int b, int c)
    {
        appendIndices({a, b, c});
        batches_.back().indexCount += 3;
    }

    /// The corners run around it.
    void addQuad(int a, int b, int c, int d)
    {
        appendIndices({a, b, c, a, c, d});
        batches_.back().indexCount += 6;
    }

    /// A quad of new vertices, in one step, since most of a frame is made of them.
    void addQuad(const std::array<Vertex, 4>& corners)
    {
        Batch& batch = batches_.back();
        const int first = batch.vertexCount;
        vertices_.insert(vertices_.end(), corners.begin(), corners.end());
        appendIndices({first, first + 1, first + 2, first, first + 2, first + 3});
        batch.vertexCount += 4;
        batch.indexCount += 6;
    }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::int32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    /// One by one, since the inlined push is cheaper than a generic range insert or a resize.
    template <std::size_t count>
    void appendIndices(const std::int32_t (&added)[count])
    {
        for (const std::int32_t index : added)
            indices_.push_back(index);
    }

    void start(Batch batch)
    {
        batch.firstVertex = static_cast<int>(vertices_.size());
        batch.firstIndex = static_cast<int>(indices_.size());
        batches_.push_back(batch);
    }

    std::vector<Vertex> vertices_;
    std::vector<std::int32_t> indices_;
    std::vector<Batch> batches_;
};

} // namespace engine
