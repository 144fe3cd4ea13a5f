// How a picture is named: by its sheet and its frame, or by its file and its size.
//
//     const SpriteSheet kSheet{"assets/General/General-sheet.png", "assets.General.General-sheet"};
//     style.newImage(kSheet.frame("bt_back_pressed"));
#pragma once

#include "engine/base/Color.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rk {

/// A packed texture together with its table.
struct SpriteSheet {
    ImageSheetSource imageSheet;
    SheetInfoSource sheetInfo;

    ImageDescriptor frame(std::string name) const;
    bool isComplete() const { return isGiven(imageSheet) && isGiven(sheetInfo); }
};

struct ImageDescriptor {
    /// The name of the frame; without a sheet, the path of a file.
    std::string name;
    SpriteSheet sheet;
    /// The size at which a file is drawn.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<engine::Color> color;
    double rotation = 0;
    /// A trimmed frame reports its packed size.
    bool keepEngineSize = false;
    /// Makes the image in place of all the above.
    std::function<std::unique_ptr<engine::Image>()> builder;
};

inline ImageDescriptor SpriteSheet::frame(std::string name) const
{
    return {.name = std::move(name), .sheet = *this};
}

} // namespace rk
