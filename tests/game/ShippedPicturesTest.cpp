// Holds the files under assets/ to what the sheet code and the screens rely on.
#include "engine/graphics/Bitmap.hpp"
#include "support/GameTest.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace {

class ShippedPicturesTest : public GameTest {
protected:
    std::filesystem::path assets() { return engine().config.directories.resources / "assets"; }

    /// As "General/General-sheet".
    std::vector<std::string> sheetNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets()))
            if (entry.path().string().ends_with("-sheet.json"))
                names.push_back(entry.path().lexically_relative(assets()).replace_extension().string());
        return names;
    }

    rk::SheetInfo tableOf(const std::string& name)
    {
        std::ostringstream text;
        text << std::ifstream(assets() / (name + ".json")).rdbuf();
        return rk::SheetInfo::fromJson(engine::json::parse(text.view())).value();
    }
};

std::array<double, 6> placeOf(const engine::Frame& frame, double factor = 1)
{
    return {frame.x * factor,      frame.y * factor,       frame.width * factor,
            frame.height * factor, frame.sourceX * factor, frame.sourceY * factor};
}

TEST_F(ShippedPicturesTest, FramesAreNumberedByNameAndLieApartInsideTheirTexture)
{
    EXPECT_EQ(sheetNames().size(), 24U);
    for (const std::string& name : sheetNames()) {
        const rk::SheetInfo table = tableOf(name);
        const auto& frames = table.sheet.frames;
        ASSERT_EQ(frames.size(), table.frameIndex.size()) << name;

        int number = 0;
        for (const auto& [frameName, index] : table.frameIndex) {
            SCOPED_TRACE(name + ": " + frameName);
            ASSERT_EQ(index, ++number);
            const engine::Frame& a = frames[index - 1];
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= table.sheet.sheetContentWidth &&
                        a.y + a.height <= table.sheet.sheetContentHeight);
            EXPECT_TRUE(std::none_of(frames.begin() + index, frames.end(), [&](const engine::Frame& b) {
                return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            }));
        }
    }
}

TEST_F(ShippedPicturesTest, TheThreeResolutionsOfASheetAgree)
{
    for (const std::string& name : sheetNames()) {
        const rk::SheetInfo base = tableOf(name);
        for (const auto& [suffix, factor] : {std::pair{"", 1}, {"-ipad", 2}, {"-ipadhd", 4}}) {
            SCOPED_TRACE(name + suffix);
            const rk::SheetInfo table = tableOf(name + suffix);
            const engine::Size size{base.sheet.sheetContentWidth * factor, base.sheet.sheetContentHeight * factor};
            EXPECT_EQ((engine::Size{table.sheet.sheetContentWidth, table.sheet.sheetContentHeight}), size);
            EXPECT_EQ(engine::pngSize(assets() / (name + suffix + ".png")), size);

            ASSERT_EQ(table.frameIndex, base.frameIndex);
            for (std::size_t i = 0; i < base.sheet.frames.size(); ++i) {
                const engine::Frame& small = base.sheet.frames[i];
                const engine::Frame& large = table.sheet.frames.at(i);
                EXPECT_EQ(placeOf(large), placeOf(small, factor));
                EXPECT_NEAR(large.untrimmedSize().width, small.untrimmedSize().width * factor, 2);
                EXPECT_NEAR(large.untrimmedSize().height, small.untrimmedSize().height * factor, 2);
            }
        }
    }
}

} // namespace
} // namespace test
