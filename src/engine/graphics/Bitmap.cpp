#include "engine/graphics/Bitmap.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A downloaded file must not make us set aside gigabytes.
constexpr double kMaxSide = 8192;
constexpr std::size_t kPngHeaderSize = 24;

unsigned byteAt(std::string_view bytes, std::size_t place)
{
    return static_cast<unsigned char>(bytes[place]);
}

double bigEndian(std::string_view bytes, std::size_t place, std::size_t length)
{
    double value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value = value * 256 + byteAt(bytes, place + i);
    return value;
}

bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1A\n");
}

std::optional<Size> jpegSize(std::string_view bytes)
{
    // A chain of segments: 0xFF, a kind, a length. The kinds that start a frame hold its size.
    constexpr auto kFrameKinds = "\xC0\xC1\xC2"sv;
    for (std::size_t place = 2; place + 9 <= bytes.size() && byteAt(bytes, place) == 0xFF;) {
        if (kFrameKinds.find(bytes[place + 1]) != std::string_view::npos)
            return Size{bigEndian(bytes, place + 7, 2), bigEndian(bytes, place + 5, 2)};
        place += 2 + static_cast<std::size_t>(bigEndian(bytes, place + 2, 2));
    }
    return std::nullopt;
}

std::optional<Size> statedSize(std::string_view bytes)
{
    if (isPng(bytes) && bytes.size() >= kPngHeaderSize)
        return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("GIF8") && bytes.size() >= 10)
        return Size{byteAt(bytes, 6) + 256.0 * byteAt(bytes, 7), byteAt(bytes, 8) + 256.0 * byteAt(bytes, 9)};
    return bytes.starts_with("\xFF\xD8") ? jpegSize(bytes) : std::nullopt;
}

/// Straight into the bitmap, so that a large sheet is never held twice while it is decoded.
Bitmap decodePng(std::string_view bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        return {};
    // A file of 16 bits that states no gamma is taken to be sRGB, as one of 8 bits is, not linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), bitmap.bytesPerRow(), nullptr) == 0)
        return {};
    return bitmap;
}

/// SDL_image sets its codecs up at their first use, which two threads must not do at once.
void loadCodecs()
{
    static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    static_cast<void>(loaded);
}

/// JPEG and GIF files, which are small and come from outside.
Bitmap decodeOther(std::string_view bytes)
{
    loadCodecs();
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                    SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.bytesPerRow());
    return bitmap;
}

template <class Scale>
void scaleColors(Bitmap& bitmap, Scale scale)
{
    for (Pixel& pixel : bitmap.pixels)
        if (pixel.a != 255)
            pixel = {scale(pixel.r, pixel.a), scale(pixel.g, pixel.a), scale(pixel.b, pixel.a), pixel.a};
}

} // namespace

std::optional<Size> pictureSize(std::string_view bytes)
{
    const auto size = statedSize(bytes);
    const auto isSane = [](double side) { return side >= 1 && side <= kMaxSide; };
    return size && isSane(size->width) && isSane(size->height) ? size : std::nullopt;
}

std::optional<Size> pngSize(const std::filesystem::path& file)
{
    std::array<char, kPngHeaderSize> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()))
        return std::nullopt;
    return pictureSize({header.data(), header.size()});
}

Bitmap decodePicture(std::string_view bytes)
{
    if (!pictureSize(bytes))
        return {};
    Bitmap bitmap = isPng(bytes) ? decodePng(bytes) : decodeOther(bytes);
    scaleColors(bitmap, [](int color, int alpha) { return static_cast<std::uint8_t>((color * alpha + 127) / 255); });
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    Bitmap straight = bitmap;
    scaleColors(straight, [](int color, int alpha) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (color * 255 + alpha / 2) / alpha));
    });
    loadCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), straight.width, straight.height,
                                                             32, straight.bytesPerRow(), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
