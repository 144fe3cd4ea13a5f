/*
 * Builds a table row as a stack of optional backgrounds with one piece of content on top. The
 * backgrounds are made once, in the constructor, while the content is swapped each time the list
 * reuses the row for another entry. Two flags, for highlight and header, decide together which
 * backgrounds are visible.
 */
#include "rkgamekit/display/lists/TableRow.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Rect.hpp"

namespace rk {
namespace {

std::unique_ptr<engine::Image> backgroundPicture(engine::Engine& engine, const TableRowLook& look,
                                                 const std::string& file)
{
    // With both sizes known the picture is made at that size; with one, it is made without a size
    // and that side is set afterwards.
    std::optional<engine::Size> size;
    if (look.bgWidth && look.bgHeight)
        size = engine::Size{*look.bgWidth, *look.bgHeight};
    auto picture = std::make_unique<engine::Image>(engine.textures, file, size);
    if (look.bgWidth && !look.bgHeight)
        picture->setWidth(*look.bgWidth);
    if (look.bgHeight && !look.bgWidth)
        picture->setHeight(*look.bgHeight);
    picture->setAnchor({0, 0});
    picture->setPosition({look.offsetX, 0});
    return picture;
}

} // namespace

TableRow::TableRow(engine::Engine& engine, const TableRowLook& look, double rowSize, int id)
    : id(id), onRelease(look.onRelease), top(look.top), bottom(look.bottom), offsetX(look.offsetX)
{
    if (look.backgroundColor) {
        const double width = engine.viewport.content.width;
        // A rect is placed by its centre, so half its size puts its corner at the row's origin.
        auto& rect = add<engine::Rect>(engine::Size{width, rowSize}, engine::Point{width / 2, rowSize / 2});
        rect.setFillColor(*look.backgroundColor);
        colorRect = &rect;
    }
    if (!look.defaultImage.empty())
        defaultImage = &insert(backgroundPicture(engine, look, look.defaultImage));
    if (!look.over.empty()) {
        over = &insert(backgroundPicture(engine, look, look.over));
        over->isVisible = false;
    }
}

void TableRow::showContent(std::unique_ptr<engine::DisplayObject> content)
{
    // The content is recognised by position: with a colour and a default picture, a third child
    // must be the old content. Adding other children to a row would break this count. Null content
    // leaves the backgrounds alone.
    const std::size_t backgrounds = (colorRect ? 1 : 0) + (defaultImage ? 1 : 0) + (over ? 1 : 0);
    if (numChildren() > backgrounds)
        child(numChildren() - 1).removeSelf();
    if (content)
        insert(std::move(content));
}

void TableRow::showOver(bool isOver)
{
    // Without an `over` picture the flag must stay false, or the default picture would be hidden
    // with nothing in its place.
    if (!over)
        return;
    isOver_ = isOver;
    showBackgrounds();
}

void TableRow::showAsHeader(bool isHeader)
{
    isHeader_ = isHeader;
    showBackgrounds();
}

// A header's row hides every background but keeps isOver_, so the highlight state outlasts a spell
// as header.
void TableRow::showBackgrounds()
{
    if (colorRect)
        colorRect->isVisible = !isHeader_;
    if (defaultImage)
        defaultImage->isVisible = !isHeader_ && !isOver_;
    if (over)
        over->isVisible = !isHeader_ && isOver_;
}

} // namespace rk
