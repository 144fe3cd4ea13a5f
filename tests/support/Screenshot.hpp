// A drawn frame, read in content units.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/host/HeadlessHost.hpp"
#include "engine/render/Letterbox.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << "rgba(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

} // namespace engine

namespace test {

class Screenshot {
public:
    /// At the size of the engine's screen, or as a window resized to `pixels` would show it.
    explicit Screenshot(engine::HeadlessHost& host, std::optional<engine::Size> pixels = std::nullopt)
        : bitmap(host.render(pixels)),
          screen_(host.engine().viewport.visible, {1.0 * bitmap.width, 1.0 * bitmap.height})
    {}

    /// The colour of the pixel at that point of the content.
    engine::Color at(engine::Point content) const
    {
        const engine::Point place = screen_.toPixels.apply(content);
        const engine::Pixel pixel = bitmap.at(static_cast<int>(place.x), static_cast<int>(place.y));
        return engine::Color::fromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
    }

    const engine::Bitmap bitmap;

private:
    engine::Letterbox screen_;
};

/// Writes the frame to "<name>.png" in the folder that GLOOP_PICTURES names, for a person to look at. Without that
/// variable the test only checks what it reads.
inline void keepPicture(const Screenshot& shot, const std::string& name)
{
    const char* folder = std::getenv("GLOOP_PICTURES");
    if (!folder)
        return;
    EXPECT_TRUE(engine::savePng(shot.bitmap, std::filesystem::path(folder) / (name + ".png"))) << name;
}

/// Matches a colour whose red, green and blue lie within the tolerance.
inline auto IsColor(engine::Color expected, double tolerance = 0.02)
{
    using engine::Color;
    return testing::AllOf(testing::Field("r", &Color::r, testing::DoubleNear(expected.r, tolerance)),
                          testing::Field("g", &Color::g, testing::DoubleNear(expected.g, tolerance)),
                          testing::Field("b", &Color::b, testing::DoubleNear(expected.b, tolerance)));
}

} // namespace test
