// What a moving background is made of: a cycle of images, the axis along which they travel, and their speed.
#pragma once

#include "engine/display/DisplayObject.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rk {

/// A uniform draw between the two, made anew each time the image is built.
struct OffsetRange {
    double min = 0;
    double max = 0;
};

/// A fixed distance, or one drawn from a range.
using BackgroundOffset = std::variant<double, OffsetRange>;

/// One entry of the cycle. It is made from its file when that is complete, else from its sheet frame when that is,
/// else by its builder.
struct MovingBackgroundImage {
    std::string file;
    std::optional<double> width;
    std::optional<double> height;

    ImageSheetSource imageSheet;
    SheetInfoSource sheetInfo;
    std::optional<FrameId> imageName;

    std::function<std::unique_ptr<engine::DisplayObject>(const MovingBackgroundImage&)> newImage;

    /// Along the axis, the gap between this image and the one that follows it; across the axis, how far the
    /// follower stands off the centre line.
    BackgroundOffset offsetX = 0.0;
    BackgroundOffset offsetY = 0.0;
};

/// The axis and the sign of travel. Exactly one component may be non-zero.
struct BackgroundSense {
    double x = 0;
    double y = 0;

    double norm() const;
    /// To length 1. A sense of length 0 stays as it is.
    void normalize();
};

struct MovingBackgroundOptions {
    /// In the order in which they follow each other. The background extends this list in place with the cycles that
    /// it lays out.
    std::vector<MovingBackgroundImage> images;
    BackgroundSense sense;
    /// Distance per call of `moveBackground`.
    double velocity = 0;
};

} // namespace rk
