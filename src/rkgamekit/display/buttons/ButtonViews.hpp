// The pictures of a button: two frames of a sheet, two files, or nine slices. Each has its top left corner at (0, 0).
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "rkgamekit/display/buttons/ButtonWidgetOptions.hpp"

#include <memory>

namespace rk {

class ButtonView : public engine::Group {
public:
    /// The released picture's box.
    const engine::Bounds& box() const { return box_; }

    virtual void show(ButtonState state) = 0;
    void setFillColor(const engine::Color& color) override;
    /// Whether a tint of the button reaches its label too.
    virtual bool tintsLabel() const { return false; }

    /// The centre of a label of that width, and the point from which extra content is placed.
    engine::Point labelPosition(engine::TextAlign align, double labelWidth) const;
    virtual engine::Point extraContentOrigin() const { return box_.center(); }

protected:
    /// Where a label starts, is centred or ends.
    struct LabelLine {
        double left;
        double center;
        double right;
        double y;
    };

    virtual LabelLine labelLine() const;
    void setBox(engine::Size size) { box_ = {0, 0, size.width, size.height}; }

private:
    engine::Bounds box_;
};

class FramesView final : public ButtonView {
public:
    explicit FramesView(const ButtonWidgetOptions& options);

    void show(ButtonState state) override;

private:
    PerButtonState<int> frames_;
    engine::Image& image_;
};

class FilesView final : public ButtonView {
public:
    FilesView(engine::Textures& textures, const ButtonWidgetOptions& options);

    void show(ButtonState state) override;

private:
    engine::Image& addPicture(engine::Textures& textures, const std::string& file, const ButtonWidgetOptions& options);

    engine::Image& normal_;
    engine::Image& over_;
};

/// The corners keep their size, and what lies between them stretches. It is never smaller than its corners.
class NineSliceView final : public ButtonView {
public:
    /// The options must name a sheet, a size and all eighteen frames.
    explicit NineSliceView(const ButtonWidgetOptions& options);

    void show(ButtonState state) override;
    bool tintsLabel() const override { return true; }
    engine::Point extraContentOrigin() const override { return {}; }

private:
    struct Piece {
        engine::Image* image = nullptr;
        PerButtonState<int> frames;
        engine::Size size;
    };

    LabelLine labelLine() const override;

    engine::Size askedSize_;
    NineSlice<Piece> pieces_;
};

} // namespace rk
