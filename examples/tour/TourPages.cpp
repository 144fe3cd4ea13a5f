// The tour's pages in their order, with the title and the hint that the frame shows over each.
#include "tour/StockTour.hpp"
#include "tour/pages/Pages.hpp"

namespace tour {

const std::vector<PageRow>& tourPages()
{
    static const std::vector<PageRow> pages{
        {"particles", "Sparkle fountain", "Drag a ring to bend the sparkles; tap the water for a burst",
         makeParticlesPage},
        {"map", "Six seas", "Drag, flick or pinch the chart, and tap a shell", makeMapPage},
        {"bars", "Fill them up", "Stop the power meter: its value fills the other bars", makeBarsPage},
    };
    return pages;
}

} // namespace tour
