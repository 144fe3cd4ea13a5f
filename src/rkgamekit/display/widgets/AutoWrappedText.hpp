// Text drawn as rows over a coloured band: the rows are cut at words to fit a width, and stand 1.3 times the size
// apart, the last on the middle of the band. The text field draws itself so.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/display/older/ByteColor.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

struct AutoWrappedTextParams {
    std::string text;
    std::string font = engine::kSystemFont;
    /// 12 when absent.
    std::optional<double> size;
    ByteColor color;
    /// The content's width when absent.
    std::optional<double> width;
    engine::TextAlign align = engine::TextAlign::center;
    /// Its alpha is 255 unless given.
    ByteColor bandColor{0, 0, 0};
};

/// A word is a run of characters other than white space and "-", with the white space and the hyphens after it. A row
/// takes words while it is no wider than `width`; a word wider than that alone is a row of its own. Every paragraph
/// ends its row, and an empty paragraph has none.
std::vector<std::string> wrapRows(std::string_view text, const engine::Font& font, double size, double width);

/// The band is `width` × 2 `size` around (0, 0), at the bottom of the group.
std::unique_ptr<engine::Group> autoWrappedText(engine::Fonts& fonts, const engine::Viewport& viewport,
                                               const AutoWrappedTextParams& params);

} // namespace rk
