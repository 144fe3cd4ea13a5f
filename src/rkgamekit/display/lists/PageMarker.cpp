/*
 * Lays the dots out one step apart and moves one extra dot over that of the page shown.
 */
#include "rkgamekit/display/lists/PageMarker.hpp"

#include <utility>

namespace rk {

PageMarker::PageMarker(std::vector<Dot> dots, Dot currentDot, engine::Point step)
{
    anchorChildren = true;
    engine::Point next;
    for (Dot& dot : dots) {
        markers_.push_back(&insert(std::move(dot)));
        // Dot n lands n - 1 steps along: for 20 across, at 0, 20, 40.
        markers_.back()->setPosition(std::exchange(next, next + step));
    }
    currentMarker_ = &insert(std::move(currentDot));
    currentMarker_->setPosition({});
}

void PageMarker::setIndex(int page)
{
    if (page >= 1 && page <= std::ssize(markers_))
        currentMarker_->setPosition(markers_[static_cast<std::size_t>(page) - 1]->position());
}

} // namespace rk
