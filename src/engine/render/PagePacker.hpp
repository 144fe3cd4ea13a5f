// Finds room for rectangles of pixels on a square page, and takes back the room of those that are let go, so that
// many small pictures can share one texture on the graphics card.
#pragma once

#include <optional>
#include <vector>

namespace engine {

struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const PixelArea&, const PixelArea&) = default;
};

class PagePacker {
public:
    explicit PagePacker(int side);

    /// Nothing when no free part of the page is that large.
    std::optional<PixelArea> place(int width, int height);
    /// The area must have come from `place` and not been let go since.
    void release(const PixelArea& area);

    bool isEmpty() const { return placed_ == 0; }

private:
    void mergeNeighbours();

    int side_;
    int placed_ = 0;
    /// They never overlap.
    std::vector<PixelArea> free_;
};

} // namespace engine
