// The tour's pages in their order, with the title and the hint that the frame shows over each.
#include "tour/StockTour.hpp"
#include "tour/pages/Pages.hpp"

namespace tour {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference or point at a row. A row ends with the function that builds its page from a `PageKit`;
// none is called here, so reading the table builds no page.
const std::vector<PageRow>& tourPages()
{
    static const std::vector<PageRow> pages{
        {"particles", "Sparkle fountain", "Drag a ring to bend the sparkles; tap the water for a burst",
         makeParticlesPage},
        {"latch", "Home shells", "Drag a gloop to a free shell, and let go", makeLatchPage},
        {"map", "Six seas", "Drag, flick or pinch the chart, and tap a shell", makeMapPage},
        {"controls", "Pad and swipes", "Steer with the pad, and swipe the card", makeControlsPage},
        {"bars", "Fill them up", "Stop the meter: its value fills the other bars", makeBarsPage},
        {"table", "Tunes by sea", "Flick the list: a few rows carry every tune", makeTablePage},
        {"text", "Name your gloop", "Tap the name and type; Return closes the box", makeTextFieldPage},
        {"legacy", "The first toolkit", "Built by the first styles, asked for by name", makeLegacyPage},
        {"together", "All at once", "A name, a chart, bars, a pad and sparkles", makeHarnessPage},
    };
    return pages;
}

// Makes a fresh configuration on each call and returns it by value, so a caller may change its own
// without touching another's.
rk::LibraryConfig tourLibraryConfig()
{
    rk::LibraryConfig config;
    rk::StyleSheet& sheet = config.configRKStyle;
    // `emplace()` without arguments makes a part present with nothing but its defaults; a part not
    // named in this list stays as `LibraryConfig` itself leaves it.
    sheet.text.emplace();
    sheet.gradient.emplace();
    sheet.background.emplace();
    sheet.border.emplace();
    sheet.buttons.emplace();
    sheet.header.emplace();
    sheet.box.emplace();
    sheet.holder.emplace();
    sheet.levelBar.emplace();
    sheet.scrollView.emplace();
    sheet.tableView.emplace();
    sheet.pageMarker.emplace();
    sheet.cell.emplace();
    sheet.parallax.emplace();
    return config;
}

} // namespace tour
