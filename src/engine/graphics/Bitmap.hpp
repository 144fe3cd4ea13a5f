// Pixels in memory, and the picture files that they come from and go to.
#pragma once

#include "engine/base/Geometry.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The colour is already multiplied by the alpha, so that filtering never bleeds the colour of what is transparent.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

struct Bitmap {
    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int bytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

    int width = 0;
    int height = 0;
    /// Row after row, from the top.
    std::vector<Pixel> pixels;
};

/// The size that the header of a PNG, JPEG or GIF file states; nothing for other bytes or a size beyond all reason.
std::optional<Size> pictureSize(std::string_view bytes);
/// The same for a PNG file, of which only the header is read.
std::optional<Size> pngSize(const std::filesystem::path& file);

/// Without pixels when the bytes are no whole picture. Safe on any thread.
Bitmap decodePicture(std::string_view bytes);
/// Tells whether the file was written.
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace engine
