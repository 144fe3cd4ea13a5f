/*
 * Draws the released and the pressed look of a button in three ways: by switching the frame of one
 * image, by showing one of two images, or by switching the frames of nine images laid out as a
 * grid. Each constructor fixes the box from the released look, and show() leaves that box alone,
 * so the label and the button's bounds do not shift during a press. Labels are placed through
 * labelLine(), which the nine slices replace with a line of their own.
 */
#include "rkgamekit/display/buttons/ButtonViews.hpp"

#include <algorithm>
#include <array>

namespace rk {
namespace {

/// Between the picture's side and a label that is aligned to it.
constexpr double kLabelMargin = 10;
/// A flatter button of nine slices places its label as if it were this high.
constexpr double kLeastLabelRoom = 30;

// The nine places are counted row by row from the top left, so place 5 is the right end of the
// middle row.
constexpr std::size_t kTopLeft = 0;
constexpr std::size_t kTopRight = 2;
constexpr std::size_t kBottomLeft = 6;

/// Three lengths in a row, of which the middle one takes what the outer two leave.
struct Thirds {
    // A total of 100 with outer lengths 10 and 12 leaves 78 for the middle. A total of 15 leaves
    // 0, and total() then gives 22, more than was asked for.
    Thirds(double total, double first, double last) : lengths{first, std::max(0.0, total - first - last), last} {}

    double total() const { return lengths[0] + lengths[1] + lengths[2]; }
    // With lengths 10, 78 and 12 the centres are 5, 49 and 94.
    double centerOf(std::size_t third) const
    {
        return (third > 0 ? lengths[0] : 0) + (third > 1 ? lengths[1] : 0) + lengths[third] / 2;
    }

    std::array<double, 3> lengths;
};

} // namespace

// Reaches hidden pictures too, so the tint stays when the look changes.
void ButtonView::setFillColor(const engine::Color& color)
{
    for (const auto& picture : children())
        picture->setFillColor(color);
}

// Returns the label's centre, hence the half widths. In a plain box 120 wide, a label of 40 is
// centred at 30 when aligned left and at 90 when aligned right.
engine::Point ButtonView::labelPosition(engine::TextAlign align, double labelWidth) const
{
    const LabelLine line = labelLine();
    if (align == engine::TextAlign::left)
        return {line.left + labelWidth / 2, line.y};
    if (align == engine::TextAlign::right)
        return {line.right - labelWidth / 2, line.y};
    return {line.center, line.y};
}

ButtonView::LabelLine ButtonView::labelLine() const
{
    return {kLabelMargin, box_.center().x, box_.xMax - kLabelMargin, box_.center().y};
}

FramesView::FramesView(const ButtonWidgetOptions& options)
    : frames_{options.defaultFrame.value(), options.overFrame},
      image_(add<engine::Image>(options.sheet, frames_.normal))
{
    // Frames are drawn at their own size: a width and height asked for belong to the other looks.
    setBox(image_.size());
    image_.setPosition(box().center());
}

// The box keeps the released size: if that is 60 by 40 and the pressed frame is 64 by 44, the
// picture grows to the right and downwards.
void FramesView::show(ButtonState state)
{
    // A frame of another size keeps the top left corner where it was.
    image_.showFrame(image_.sheet(), frames_.in(state));
    image_.setPosition({image_.width() / 2, image_.height() / 2});
}

// Without a second file the first is used for both looks, so a press changes nothing in the
// picture.
FilesView::FilesView(engine::Textures& textures, const ButtonWidgetOptions& options)
    : normal_(addPicture(textures, options.defaultFile, options)),
      over_(addPicture(textures, options.overFile.empty() ? options.defaultFile : options.overFile, options))
{
    setBox(normal_.size());
    normal_.setPosition(box().center());
    over_.setPosition(box().center());
    over_.isVisible = false;
}

void FilesView::show(ButtonState state)
{
    over_.isVisible = state == ButtonState::over;
    normal_.isVisible = !over_.isVisible;
}

engine::Image& FilesView::addPicture(engine::Textures& textures, const std::string& file,
                                     const ButtonWidgetOptions& options)
{
    // A width without a height, or the reverse, is ignored.
    std::optional<engine::Size> size;
    if (options.width && options.height)
        size = {*options.width, *options.height};
    return add<engine::Image>(textures, file, size, options.baseDir);
}

NineSliceView::NineSliceView(const ButtonWidgetOptions& options)
    : askedSize_{options.width.value(), options.height.value()}
{
    // The images are made first and placed in a second pass, since the grid depends on the sizes
    // of corners that come later in the order.
    for (std::size_t place = 0; place < pieces_.size(); ++place) {
        Piece& piece = pieces_[place];
        piece.frames = {options.sliceFrames[place].value(), options.sliceOverFrames[place]};
        piece.image = &add<engine::Image>(options.sheet, piece.frames.normal);
        piece.size = piece.image->size();
    }

    const Thirds columns(askedSize_.width, pieces_[kTopLeft].size.width, pieces_[kTopRight].size.width);
    const Thirds rows(askedSize_.height, pieces_[kTopLeft].size.height, pieces_[kBottomLeft].size.height);
    setBox({columns.total(), rows.total()});

    for (std::size_t place = 0; place < pieces_.size(); ++place) {
        Piece& piece = pieces_[place];
        const std::size_t column = place % 3;
        const std::size_t row = place / 3;
        // Corners match neither test and keep their size, edges stretch one way, and the middle
        // piece stretches both ways.
        if (column == 1)
            piece.size.width = columns.lengths[column];
        if (row == 1)
            piece.size.height = rows.lengths[row];
        // Where the corners use up the whole length, the stretched pieces have no size left and
        // are hidden.
        piece.image->isVisible = piece.size.width > 0 && piece.size.height > 0;
        piece.image->setPosition({columns.centerOf(column), rows.centerOf(row)});
    }
    show(ButtonState::normal);
}

// The sizes are set again after each change of frame, so that pressed frames fill the same grid as
// the released ones.
void NineSliceView::show(ButtonState state)
{
    for (const Piece& piece : pieces_) {
        piece.image->showFrame(piece.image->sheet(), piece.frames.in(state));
        piece.image->setWidth(piece.size.width);
        piece.image->setHeight(piece.size.height);
    }
}

// Aligned labels start or end at the middle of a corner piece: with corners 10 wide, the left one
// starts at 5. A button 20 high places its label at 15 instead of 10.
ButtonView::LabelLine NineSliceView::labelLine() const
{
    return {pieces_[kTopLeft].image->x, askedSize_.width / 2, pieces_[kTopRight].image->x,
            std::max(askedSize_.height, kLeastLabelRoom) / 2};
}

} // namespace rk
