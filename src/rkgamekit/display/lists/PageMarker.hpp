// The row of dots under a paged list, centred on its position. One more dot lies over that of the current page.
#pragma once

#include "engine/display/Group.hpp"

#include <memory>
#include <vector>

namespace rk {

class PageMarker : public engine::Group {
public:
    using Dot = std::unique_ptr<engine::DisplayObject>;

    /// Starts on page 1.
    PageMarker(std::vector<Dot> dots, Dot currentDot, engine::Point step);

    /// Ignores a page that has no dot.
    void setIndex(int page);

    const std::vector<engine::DisplayObject*>& markers() const { return markers_; }
    engine::DisplayObject& currentMarker() const { return *currentMarker_; }

private:
    std::vector<engine::DisplayObject*> markers_;
    engine::DisplayObject* currentMarker_ = nullptr;
};

} // namespace rk
