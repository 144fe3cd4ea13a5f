/*
 * Hands out rectangles of a square page by cutting them from a list of free parts. Placing picks
 * the smallest part that fits, gives away its corner with the lowest coordinates, and puts up to
 * two remainders back on the list. Releasing returns an area and joins free parts that share a
 * whole edge. Areas in use are only counted, not remembered, so the caller has to hand back
 * exactly the rectangle it got.
 */
#include "engine/render/PagePacker.hpp"

#include <utility>

namespace engine {
namespace {

long long pixelCount(const PixelArea& area)
{
    // Multiplied as long long, since a side of 65536 squared no longer fits a 32-bit int.
    return 1LL * area.width * area.height;
}

/// Whether the two lie side by side along a whole edge, so that together they make one rectangle.
std::optional<PixelArea> joinedAlongAnEdge(const PixelArea& one, const PixelArea& other)
{
    if (one.x == other.x && one.width == other.width) {
        if (one.y + one.height == other.y)
            return PixelArea{one.x, one.y, one.width, one.height + other.height};
        if (other.y + other.height == one.y)
            return PixelArea{one.x, other.y, one.width, one.height + other.height};
    }
    if (one.y == other.y && one.height == other.height) {
        if (one.x + one.width == other.x)
            return PixelArea{one.x, one.y, one.width + other.width, one.height};
        if (other.x + other.width == one.x)
            return PixelArea{other.x, one.y, one.width + other.width, one.height};
    }
    return std::nullopt;
}

} // namespace

PagePacker::PagePacker(int side) : side_(side), free_{{0, 0, side, side}} {}

std::optional<PixelArea> PagePacker::place(int width, int height)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;

    // The free part that leaves the least over keeps the large parts whole for large pictures.
    std::size_t best = free_.size();
    for (std::size_t i = 0; i < free_.size(); ++i) {
        const PixelArea& room = free_[i];
        if (room.width >= width && room.height >= height &&
            (best == free_.size() || pixelCount(room) < pixelCount(free_[best])))
            best = i;
    }
    if (best == free_.size())
        return std::nullopt;

    // A copy, because the erase below would leave a reference naming another element or none.
    const PixelArea room = free_[best];
    free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(best));
    const int right = room.width - width;
    const int below = room.height - height;
    // The cut runs along the shorter rest, so that the longer one stays in one piece.
    const bool cutAcross = right < below;
    // On an empty page of 100, a picture of 30 by 20 leaves 70 to the right and 80 below. The cut
    // then runs across: this part is 70 by 20, and the one under it 100 by 80.
    const PixelArea beside{room.x + width, room.y, right, cutAcross ? height : room.height};
    const PixelArea under{room.x, room.y + height, cutAcross ? room.width : width, below};
    for (const PixelArea& rest : {beside, under})
        if (rest.width > 0 && rest.height > 0)
            free_.push_back(rest);

    ++placed_;
    return PixelArea{room.x, room.y, width, height};
}

void PagePacker::release(const PixelArea& area)
{
    // With nothing left in use, the page becomes one part again, whatever pieces the merging had
    // left.
    if (--placed_ == 0) {
        free_ = {{0, 0, side_, side_}};
        return;
    }
    free_.push_back(area);
    mergeNeighbours();
}

void PagePacker::mergeNeighbours()
{
    // Each join starts the search over, since the larger part may now fit one that was already
    // passed. The exchange clears the flag, so a round without a join is the last.
    for (bool merged = true; std::exchange(merged, false);)
        for (std::size_t i = 0; i < free_.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < free_.size() && !merged; ++j)
                if (const auto whole = joinedAlongAnEdge(free_[i], free_[j])) {
                    free_[i] = *whole;
                    free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
}

} // namespace engine
