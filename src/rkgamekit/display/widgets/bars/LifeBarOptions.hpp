// What a life bar of stacked segments is made of and how its segments fill, with the names of its two built-in
// animations, and what the labelled bar adds.
#pragma once

#include "engine/base/Geometry.hpp"
#include "rkgamekit/core/sheets/ReferencePoint.hpp"
#include "rkgamekit/core/tweens/ImprovedEasingName.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/display/style/Style.hpp"
#include "rkgamekit/display/texts/TextStyles.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rk {

/// Moves the segment's own image.
inline constexpr std::string_view kLifeBarAnimationMove = "kLifeBarAnimationMove";
/// Moves the one mask that all the segments share, so that it suits a bar of one segment.
inline constexpr std::string_view kLifeBarAnimationMoveMask = "kLifeBarAnimationMoveMask";

/// The mask files that the two kinds of bar take by default, in the game's folder of shared pictures.
inline constexpr const char* kLifeBarMaskFile = "mask_life_bar";
inline constexpr const char* kLabeledLifeBarMaskFile = "mask_loading_bar";

class LifeBar;

/// Brings one segment (counted from 1) to a part of its fill (1 is full), at once or animated, and runs the
/// completion once it is there; the next segment waits for it.
using LifeBarAnimation =
    std::function<void(LifeBar& bar, int segment, double part, bool animated, std::function<void()> completion)>;

struct FillInset {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct LifeBarOptions {
    std::optional<ImageDescriptor> backgroundImage;
    std::optional<ImageDescriptor> foregroundImage;
    /// One picture per segment, the first segment first. At least one.
    std::vector<ImageDescriptor> fillImages;
    /// The mask of the fill group. By default a picture of the game's shared folder; empty for none.
    std::optional<std::string> mask;
    /// Shown at once after construction.
    double initialValue = 0;
    /// Units per segment; 0 shows every value as an empty bar.
    double barValue = 0;
    /// Carried for the labelled bar.
    std::optional<double> totalValue;
    double x = 0;
    double y = 0;
    /// Shift the start and the end positions of a segment.
    FillInset fillInset;
    /// Where the fill group stands.
    engine::Point fillOffset;
    /// When given, it decides the anchor of every fill image.
    std::optional<ReferencePoint> fillReferencePoint;
    double fillAnchorX = 0.5;
    double fillAnchorY = 0.5;
    /// Units per millisecond of each step; without one, or at 0, each step takes 200 ms.
    std::optional<double> speed = 1;
    /// The direction in which a segment fills; only the signs count.
    engine::Point orientation{1, 0};
    /// A built-in animation's name, or an animation of the caller's own. An unknown name moves nothing.
    std::variant<std::string, LifeBarAnimation> animation = std::string(kLifeBarAnimationMove);
    ImprovedEasingName transition = ImprovedEasingName::linear;
};

/// A life bar with a label that counts: the value, a slash and the total, by default.
struct LabeledLifeBarOptions {
    /// Its mask defaults to the loading bar's picture, and its total to 0.
    LifeBarOptions bar;
    Style<TextStyle> labelStyle;
    /// Where the label stands in the bar.
    engine::Point labelOffset;
    /// Takes the value's format and the formatted total.
    std::string labelFormat = "%s/%s";
    std::string valueLabelFormat = "%d";
    std::string totalLabelFormat = "%d";
    std::optional<ReferencePoint> labelReferencePoint;
    double anchorX = 0.5;
    double anchorY = 0.5;
};

} // namespace rk
