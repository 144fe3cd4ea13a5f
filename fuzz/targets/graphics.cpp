// The files that describe pictures among the resources: a sheet table, read by the loader and cut into images, or a
// skeleton file, posed and animated on the stage over a sheet of its own. The first byte chooses.
#include "engine/graphics/Bitmap.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/display/skeleton/RKSkeleton.hpp"
#include "support/FuzzSession.hpp"

namespace {

constexpr const char* kSheet = R"({
  "sheet": {"frames": [{"x": 0, "y": 0, "width": 4, "height": 1}, {"x": 4, "y": 0, "width": 4, "height": 1}],
            "sheetContentWidth": 8, "sheetContentHeight": 1},
  "frameIndex": {"arm": 1, "claw": 2}})";

void readSheet(fuzz::Session& session, rk::RKLibrary& library)
{
    const auto table = library.sheets.scaledImageSheet("art.Fuzzed-sheet");
    if (!table)
        return;
    const rk::LoadedSheet sheet = library.sheets.newImageSheet("art/Hero-sheet.png", table);
    // A frame that the table lacks is the caller's error, so the frames asked for are those that the table has.
    std::vector<rk::FrameId> frames;
    if (table->getFrameIndex("arm"))
        frames.emplace_back("arm");
    for (int frame = 1; frame <= std::min<int>(3, static_cast<int>(table->sheet.frames.size())); ++frame)
        frames.emplace_back(frame);
    for (const rk::FrameId& frame : frames) {
        library.sheets.imageFromImageSheetSize(table, frame);
        if (auto image = library.sheets.imageFromImageSheet(sheet, frame)) {
            image->setWidth(10);
            session.engine().stage.content.insert(std::move(image));
        }
    }
}

void readSkeleton(fuzz::Session& session, rk::RKLibrary& library)
{
    rk::SkeletonConfig config{
        .json = "art/fuzzed.json",
        .baseImageSheetFolder = "art/",
        .baseSheetInfoPath = "art.",
        .animationStates = {{"one", {.animations = {"swim", "wrong"}}}, {"two", {.animations = {"red"}}}},
        .zIndex = {"one", "two"}};
    auto& skeleton = session.engine().stage.content.add<rk::RKSkeleton>(library.skeletons, std::move(config));
    skeleton.gameObject_start();
    skeleton.setAnimationByName("swim", true);
    skeleton.setAnimationByName("red", false);
    session.frames(5);
    skeleton.changeSkin("crab");
    skeleton.setAnimationByName("wrong", false, 1);
    session.frames(30);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const bool isSkeleton = input.byte() % 2;
    const auto& resources = fuzz::ownResources();
    static const bool hasPicture = [&] {
        fuzz::writeFile(resources, "art/Hero-sheet.json", kSheet);
        return engine::savePng(engine::Bitmap(8, 1), resources / "art/Hero-sheet.png");
    }();
    (void)hasPicture;
    fuzz::writeFile(resources, isSkeleton ? "art/fuzzed.json" : "art/Fuzzed-sheet.json", input.rest());

    fuzz::Session session(resources);
    rk::RKLibrary library(session.engine(), {});
    if (isSkeleton)
        readSkeleton(session, library);
    else
        readSheet(session, library);
    session.frames(2);
    return 0;
}
