// Turns packed textures and their tables into image sheets, images and sprites.
#pragma once

#include "engine/display/Sprite.hpp"
#include "rkgamekit/core/sheets/SheetInfo.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rk {

/// The path of a texture, or an image sheet that is already made. An empty path stands for none.
using ImageSheetSource = std::variant<std::string, std::shared_ptr<const engine::ImageSheet>>;
/// The module path of a sheet table, or the table. An empty path stands for none.
using SheetInfoSource = std::variant<std::string, std::shared_ptr<const SheetInfo>>;
/// A frame's name, or its number.
using FrameId = std::variant<std::string, int>;

/// Whether a source names anything.
template <class T>
bool isGiven(const std::variant<std::string, std::shared_ptr<T>>& source)
{
    const auto* path = std::get_if<std::string>(&source);
    return path ? !path->empty() : std::get<1>(source) != nullptr;
}

struct LoadedSheet {
    std::shared_ptr<const engine::ImageSheet> imageSheet;
    std::shared_ptr<const SheetInfo> sheetInfo;
};

class Sheets {
public:
    /// Teaches the loader to find sheet tables among the resources.
    Sheets(engine::Engine& engine, RKRequire& loader, const RKScreenDimensions& screen);

    /// The table of a module path; null when there is none.
    std::shared_ptr<const SheetInfo> scaledImageSheet(std::string_view path) const;
    /// A texture's sheet is shared for as long as anything holds it. Throws when either part cannot be had.
    LoadedSheet newImageSheet(const ImageSheetSource& imageSheet, const SheetInfoSource& sheetInfo);

    /// A frame's untrimmed size, read from the table alone. Throws when there is no such frame.
    engine::Size imageFromImageSheetSize(const SheetInfoSource& sheetInfo, const FrameId& frame) const;
    /// Null when there is no such frame. A trimmed frame reports its untrimmed size, unless `noTrimProxy` is set.
    std::unique_ptr<engine::Image> imageFromImageSheet(const LoadedSheet& sheet, const FrameId& frame,
                                                       bool noTrimProxy = false) const;

    /// Scaled to cover the screen, but not placed. Null when there is no such frame.
    std::unique_ptr<engine::Image> bgImageFromImageSheet(const LoadedSheet& sheet, const FrameId& frame) const;
    /// A file in the shape of the app's background art, covering the screen and centred on it.
    std::unique_ptr<engine::Image> bgImageFromImageName(std::string_view path) const;

    std::unique_ptr<engine::Sprite> newSprite(std::shared_ptr<const engine::ImageSheet> imageSheet,
                                              std::vector<engine::Sequence> sequenceData) const;

private:
    std::shared_ptr<const SheetInfo> tableOf(const SheetInfoSource& source) const;
    std::shared_ptr<const engine::ImageSheet> sheetOf(const ImageSheetSource& source, const SheetInfo& table);

    engine::Engine& engine_;
    RKRequire& loader_;
    const RKScreenDimensions& screen_;
    std::map<std::string, std::weak_ptr<const engine::ImageSheet>> byTexture_;
};

/// Removes the sprite at its first event of that phase. The callback runs on every event, also on that one.
void addSelfRemoveToSprite(engine::Sprite& sprite, engine::SpritePhase phase = engine::SpritePhase::loop,
                           std::function<void()> callback = {});
void addSelfRemoveToSprite(engine::Sprite& sprite, std::function<void()> callback);

} // namespace rk
