// The library with one small sprite sheet, whose frames are named after what they look like.
#pragma once

#include "engine/base/Error.hpp"
#include "support/LibraryTest.hpp"
#include "support/PictureTest.hpp"
#include "support/Screenshot.hpp"

#include <fstream>
#include <string>

namespace engine {

inline void PrintTo(const Bounds& box, std::ostream* out)
{
    *out << "(" << box.xMin << ", " << box.yMin << ") to (" << box.xMax << ", " << box.yMax << ")";
}

} // namespace engine

namespace test {

inline constexpr engine::Color kRed{1, 0, 0};
inline constexpr engine::Color kGreen{0, 1, 0};
inline constexpr engine::Color kBlue{0, 0, 1};

/// "red", "green", "blue" and "white" measure 20 x 20. "redGreen" is the first two side by side, "flat" is white and
/// 20 x 10, and "trimmed" is a blue square at the right end of a picture of 50 x 20.
inline const rk::SpriteSheet kSheet{"Test-sheet.png", "Test-sheet"};

class SheetTest : public WithPictures<LibraryTest> {
protected:
    SheetTest()
    {
        writePicture("Test-sheet.png", {"rgbw"}, 20);
        std::ofstream(resources.path() / "Test-sheet.json") << R"({
            "sheet": {"sheetContentWidth": 80, "sheetContentHeight": 20, "frames": [
                {"x": 0, "y": 0, "width": 20, "height": 20},
                {"x": 20, "y": 0, "width": 20, "height": 20},
                {"x": 40, "y": 0, "width": 20, "height": 20},
                {"x": 60, "y": 0, "width": 20, "height": 20},
                {"x": 0, "y": 0, "width": 40, "height": 20},
                {"x": 60, "y": 0, "width": 20, "height": 10},
                {"x": 40, "y": 0, "width": 20, "height": 20,
                 "sourceX": 30, "sourceY": 0, "sourceWidth": 50, "sourceHeight": 20}]},
            "frameIndex": {"red": 1, "green": 2, "blue": 3, "white": 4, "redGreen": 5, "flat": 6, "trimmed": 7}})";
    }

    rk::RKStyle& style() { return lib().style; }
    engine::Color colorAt(engine::Point point) { return Screenshot(host()).at(point); }
};

/// The message of the error that the action throws; empty when it throws none.
std::string errorOf(const auto& action)
{
    try {
        action();
    } catch (const engine::Error& error) {
        return error.what();
    }
    return {};
}

inline auto IsBounds(double xMin, double yMin, double xMax, double yMax)
{
    const auto near = [](double value) { return testing::DoubleNear(value, 1e-6); };
    return testing::FieldsAre(near(xMin), near(yMin), near(xMax), near(yMax));
}

} // namespace test
