/*
 * Joins a packed texture with its frame table, then builds images and sprites from the pair.
 * Tables come through the loader, which the constructor teaches to look among the resources;
 * textures come from the engine and are shared by path while some holder keeps the sheet alive. A
 * lookup by name or number passes through one range check against the table, which counts frames
 * from 1. The table has to be resolved before the sheet, since a new sheet is cut by the table's
 * description.
 */
#include "rkgamekit/core/sheets/Sheets.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/sheets/Proportions.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace rk {
namespace {

/// A frame that lost its margin. Writing its size stretches the margin too, which is seldom what the caller meant.
class TrimmedImage final : public engine::Image {
public:
    // The console is kept by reference and has to outlive the image.
    TrimmedImage(const engine::Console& console, std::shared_ptr<const engine::ImageSheet> sheet, int frame)
        : Image(std::move(sheet), frame), console_(console)
    {}

    void setWidth(double width) override
    {
        // Each axis is judged on its own: a frame with a source height but no source width warns
        // only when its height is set. The size is applied either way.
        if (sheet()->frame(sheetFrame()).sourceWidth)
            warn("width");
        Image::setWidth(width);
    }

    void setHeight(double height) override
    {
        if (sheet()->frame(sheetFrame()).sourceHeight)
            warn("height");
        Image::setHeight(height);
    }

private:
    void warn(std::string_view property) const
    {
        console_.print(fmt::format("WARNING: Setting {} on a trimmed image.", property));
    }

    const engine::Console& console_;
};

Module findTable(const engine::Files& files, std::string modulePath)
{
    // The dots are replaced before the extension is added, so ".json" keeps its own dot. A file or
    // directory whose name contains a dot therefore cannot be reached by a module path.
    std::ranges::replace(modulePath, '.', '/');
    const auto text = files.read(modulePath + ".json", engine::Directory::resources);
    auto table = text ? SheetInfo::fromJson(engine::json::parse(*text)) : std::nullopt;
    // A missing file and a document that is no table end alike, in an empty module.
    return table ? Module(std::make_shared<SheetInfo>(std::move(*table))) : Module();
}

/// Nothing unless the table has that frame.
std::optional<int> numberOf(const FrameId& frame, const SheetInfo& table)
{
    const auto* name = std::get_if<std::string>(&frame);
    // A name that the table lacks becomes 0, which the range check below refuses, as it does a
    // wrong number given directly or stored under a name. With 12 frames, 12 passes while 0 and 13
    // give nothing.
    const int number = name ? table.getFrameIndex(*name).value_or(0) : std::get<int>(frame);
    return number >= 1 && number <= std::ssize(table.sheet.frames) ? std::optional(number) : std::nullopt;
}

} // namespace

Sheets::Sheets(engine::Engine& engine, RKRequire& loader, const RKScreenDimensions& screen)
    : engine_(engine), loader_(loader), screen_(screen)
{
    // The searcher holds the engine's files and not this object, so it stays usable for as long as
    // those files live.
    loader.addSearcher([&files = engine.files](const std::string& path) { return findTable(files, path); });
}

std::shared_ptr<const SheetInfo> Sheets::scaledImageSheet(std::string_view path) const
{
    return loader_.require<SheetInfo>(path);
}

LoadedSheet Sheets::newImageSheet(const ImageSheetSource& imageSheet, const SheetInfoSource& sheetInfo)
{
    // An empty path, a null table and a path without a table all arrive here as null.
    auto table = tableOf(sheetInfo);
    if (!table)
        throw engine::Error("ERROR : RKUtil : newImageSheet - sheetInfo could not be created");
    auto sheet = sheetOf(imageSheet, *table);
    if (!sheet)
        throw engine::Error("ERROR : RKUtil : newImageSheet - imageSheet could not be created");
    return {std::move(sheet), std::move(table)};
}

engine::Size Sheets::imageFromImageSheetSize(const SheetInfoSource& sheetInfo, const FrameId& frame) const
{
    const auto table = tableOf(sheetInfo);
    if (!table)
        throw engine::Error("RKUtil : imageFromImageSheetSize - Incorrect sheetNameOrSheetInfo!");
    const auto number = numberOf(frame, *table);
    if (!number)
        throw engine::Error("ERROR : RKUtil : imageFromImageSheetSize - cant find image " +
                            std::visit([](const auto& id) { return fmt::to_string(id); }, frame));
    // Frame numbers start at 1 and the vector at 0, so frame 3 is read from index 2.
    return table->sheet.frames[*number - 1].untrimmedSize();
}

std::unique_ptr<engine::Image> Sheets::imageFromImageSheet(const LoadedSheet& sheet, const FrameId& frame,
                                                           bool noTrimProxy) const
{
    // A default FrameId holds an empty string, so an empty name counts as missing input and
    // throws. The number 0 differs from it, and gives null further down.
    if (!sheet.imageSheet || !sheet.sheetInfo || frame == FrameId())
        throw engine::Error("ERROR : RKUtil : imageFromImageSheet - missing input ");
    const auto number = numberOf(frame, *sheet.sheetInfo);
    // The number is checked against the table and the sheet, because the two can come from
    // different sources and need not have the same frames.
    if (!number || !sheet.imageSheet->hasFrame(*number))
        return nullptr;
    // With `noTrimProxy` a trimmed frame falls through to the plain image below, which takes the
    // packed box.
    if (!noTrimProxy && sheet.imageSheet->frame(*number).isTrimmed())
        return std::make_unique<TrimmedImage>(engine_.console, sheet.imageSheet, *number);
    return std::make_unique<engine::Image>(sheet.imageSheet, *number, engine::FrameBox::packed);
}

std::unique_ptr<engine::Image> Sheets::bgImageFromImageSheet(const LoadedSheet& sheet, const FrameId& frame) const
{
    auto image = imageFromImageSheet(sheet, frame);
    if (image)
        image->setScale(fillProportion(screen_.size(), image->size()));
    return image;
}

std::unique_ptr<engine::Image> Sheets::bgImageFromImageName(std::string_view path) const
{
    const engine::Size art = engine_.config.content.bgSize;
    const double scale = fillProportion(screen_.size(), art);
    // The art's size comes from the app's configuration and not from the file. With a scale of
    // 1.5, art of 1000 by 800 is made 1500 by 1200.
    auto image =
        std::make_unique<engine::Image>(engine_.textures, path, engine::Size{art.width * scale, art.height * scale});
    image->setPosition(screen_.center());
    return image;
}

std::unique_ptr<engine::Sprite> Sheets::newSprite(std::shared_ptr<const engine::ImageSheet> imageSheet,
                                                  std::vector<engine::Sequence> sequenceData) const
{
    return std::make_unique<engine::Sprite>(engine_, std::move(imageSheet), std::move(sequenceData));
}

std::shared_ptr<const SheetInfo> Sheets::tableOf(const SheetInfoSource& source) const
{
    const auto* path = std::get_if<std::string>(&source);
    if (!path)
        return std::get<1>(source);
    // An empty path never reaches the loader.
    return path->empty() ? nullptr : scaledImageSheet(*path);
}

std::shared_ptr<const engine::ImageSheet> Sheets::sheetOf(const ImageSheetSource& source, const SheetInfo& table)
{
    const auto* path = std::get_if<std::string>(&source);
    if (!path)
        return std::get<1>(source);

    // The key is the path alone: while a sheet lives, later calls for its texture get that sheet,
    // whatever table they bring. A new key starts as an empty weak pointer, whose lock fails and
    // leads on to the load.
    auto& shared = byTexture_[*path];
    if (auto sheet = shared.lock())
        return sheet;
    auto texture = engine_.textures.load(*path);
    // The entry stays empty after a failed load, so the next call tries again.
    if (!texture)
        return nullptr;
    auto sheet = std::make_shared<const engine::ImageSheet>(std::move(texture), table.getSheet());
    // Only a weak pointer is kept. Once the last holder lets go, the next request loads the
    // texture and builds the sheet anew.
    shared = sheet;
    return sheet;
}

void addSelfRemoveToSprite(engine::Sprite& sprite, engine::SpritePhase phase, std::function<void()> callback)
{
    sprite.sprite.connect(sprite, [&sprite, phase, callback = std::move(callback)](engine::SpritePhase reached) {
        // The callback runs before the removal, so it still finds the sprite in place when the
        // awaited phase arrives. The removal comes last, and nothing here touches the sprite after
        // it.
        if (callback)
            callback();
        if (reached == phase)
            sprite.removeSelf();
    });
}

void addSelfRemoveToSprite(engine::Sprite& sprite, std::function<void()> callback)
{
    // Passing a phase picks the overload above, so this one does not call itself.
    addSelfRemoveToSprite(sprite, engine::SpritePhase::loop, std::move(callback));
}

} // namespace rk
