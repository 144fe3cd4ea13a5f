// Making the rows, recycling them and placing the headers. Touches and glides are in TableListScrolling.cpp.
#include "rkgamekit/display/lists/TableList.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "engine/display/Image.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rk {

TableList::TableList(engine::Engine& engine, TableRowLook look, double size)
    : rowSize(size), listItems(add<TableRowsGroup>()), renderParams(std::move(look)), engine_(engine)
{}

TableList::~TableList() = default;

void TableList::layOut(double listTop, double listBottom, const std::string& categoryBackground)
{
    top = listTop;
    bottom = listBottom;
    renderParams.top = top;
    renderParams.bottom = bottom;
    y = top;

    const engine::Viewport& screen = engine_.viewport;
    const double viewable = std::min(screen.content.height, screen.visible.height());
    viewSize = viewable - top - bottom;

    // As many rows as the most entries that one view can hold, and two more. Headers are lower than rows, so a list
    // with headers may need more than a list of rows alone.
    int most = 0;
    for (int first = 1, last = 0; first <= entryCount(); ++first) {
        last = std::max(last, first - 1);
        while (last < entryCount() && entry(last + 1).yInit + heightOf(last + 1) - entry(first).yInit < viewSize)
            ++last;
        most = std::max(most, std::min(last + 1, entryCount()) - first + 1);
    }
    numRender = std::min(most + 2, entryCount());

    for (int id = 1; id <= entryCount(); ++id) {
        if (entry(id).typeData != TypeData::header)
            continue;
        auto header = std::make_unique<TableHeader>();
        header->yInit = entry(id).yInit;
        header->headerHeight = kHeaderSize;
        if (!categoryBackground.empty()) {
            auto& picture = header->insert(std::make_unique<engine::Image>(
                engine_.textures, categoryBackground, engine::Size{screen.content.width, kHeaderSize}));
            picture.setAnchor({0, 0});
        }
        if (auto content = contentOf(id)())
            header->insert(std::move(content));
        c.push_back(&insert(std::move(header)));
    }
    moveCat();
}

double TableList::heightOf(int id) const
{
    return entry(id).typeData == TypeData::header ? kHeaderSize : rowSize;
}

engine::Fonts& TableList::fonts() const
{
    return engine_.fonts;
}

double TableList::contentHeight() const
{
    const int last = entryCount();
    return last == 0 ? 0 : entry(last).yInit + heightOf(last);
}

std::vector<TableRow*> TableList::rows() const
{
    std::vector<TableRow*> all;
    if (isCleanedUp_)
        return all;
    for (std::size_t place = 0; place < listItems.numChildren(); ++place)
        all.push_back(&rowAt(place));
    return all;
}

TableRow& TableList::render(TableRow* row, int id)
{
    if (isCleanedUp_)
        throw engine::Error("ERROR : RKTableView : render - the list has been cleaned up");
    // The floating header shows the category; a row on a header's entry only keeps its place.
    const bool isHeader = entry(id).typeData == TypeData::header;
    auto content = isHeader ? nullptr : contentOf(id)();
    if (!row) {
        auto made = newListItem(renderParams, std::move(content), id);
        row = made.get();
        listItems.insert(std::move(made));
    } else {
        row->showContent(std::move(content));
        row->id = id;
    }
    row->showAsHeader(isHeader);
    return *row;
}

void TableList::createRender()
{
    if (isCleanedUp_)
        return;
    for (int id = 1; id <= numRender; ++id)
        render(nullptr, id).setPosition({entry(id).xInit, entry(id).yInit});
    listItems.yInit = listItems.y;
}

void TableList::updateRender()
{
    if (isCleanedUp_)
        return;
    const std::size_t n = listItems.numChildren();
    if (n == 0)
        return;
    const int last = entryCount();
    const auto s = [this] { return listItems.y; };

    // The row before the last ends above the view's bottom: the first row goes below the last.
    const auto bottomGap = [&] {
        return rowAt(n - 1).id != last && rowAt(n - 2).y + heightOf(rowAt(n - 2).id) < viewSize - s();
    };
    if (n >= 2 && bottomGap()) {
        while (bottomGap()) {
            TableRow& moved = rowAt(0);
            const int next = rowAt(n - 1).id + 1;
            render(&moved, next).setPosition({entry(next).xInit, entry(next).yInit});
            moved.toFront();
        }
        return;
    }
    // The first row starts below the view's top: the last row goes above the first.
    const auto topGap = [&] { return rowAt(0).id != 1 && rowAt(0).y > -s(); };
    while (topGap()) {
        TableRow& moved = rowAt(n - 1);
        const int previous = rowAt(0).id - 1;
        render(&moved, previous).setPosition({entry(previous).xInit, entry(previous).yInit});
        moved.toBack();
    }
}

void TableList::moveCat()
{
    if (c.empty())
        return;
    // In the rows' coordinates, the view's top lies at -y of the rows.
    const double viewTop = -listItems.y;
    std::vector<double> places;
    for (const TableHeader* header : c)
        places.push_back(std::max(header->yInit, viewTop));
    // From the last up, so that a push goes on through headers that meet in turn.
    for (std::size_t k = c.size() - 1; k >= 1; --k)
        if (places[k] - places[k - 1] < c[k]->headerHeight)
            places[k - 1] = places[k] - c[k]->headerHeight;
    for (std::size_t k = 0; k < c.size(); ++k)
        c[k]->y = places[k] + listItems.y;
}

} // namespace rk
