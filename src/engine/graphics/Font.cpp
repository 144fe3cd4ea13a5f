#include "engine/graphics/Font.hpp"

#include "engine/base/Error.hpp"
#include "engine/graphics/Bitmap.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

/// So large that rounding to whole pixels hardly shows in a measure.
constexpr int kMeasuringSize = 512;
/// SDL_ttf takes whole points only; at this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
constexpr unsigned kDotsPerInch = 72 / kPointsPerPixel;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face openFace(const std::filesystem::path& file)
{
    Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!face)
        throw Error("ERROR : Font : create - cannot read the font " + file.string());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE); // Hinting would bend the proportions at each size.
    return face;
}

} // namespace

struct Font::Faces {
    /// SDL_ttf counts its users.
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    explicit Faces(const std::filesystem::path& file) : measuring(openFace(file)), drawing(openFace(file)) {}

    Library library;
    Face measuring;
    Face drawing;
    int drawingPoints = 0;
};

Font::Font(const std::filesystem::path& file) : faces_(std::make_unique<Faces>(file)) {}

Font::~Font() = default;

double Font::widthOf(std::string_view line, double size) const
{
    int width = 0;
    TTF_SizeUTF8(faces_->measuring.get(), std::string(line).c_str(), &width, nullptr);
    return width * size / kMeasuringSize;
}

double Font::ascent(double size) const
{
    return TTF_FontAscent(faces_->measuring.get()) * size / kMeasuringSize;
}

double Font::lineHeight(double size) const
{
    return TTF_FontHeight(faces_->measuring.get()) * size / kMeasuringSize;
}

void Font::draw(std::string_view line, double size, Point baseline, Bitmap& target) const
{
    TTF_Font* face = faces_->drawing.get();
    const int points = std::max(kPointsPerPixel, static_cast<int>(std::lround(size * kPointsPerPixel)));
    if (std::exchange(faces_->drawingPoints, points) != points)
        TTF_SetFontSizeDPI(face, points, kDotsPerInch, kDotsPerInch);

    // The shaded kind has one byte to the pixel: how much of it the letters cover.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> letters(
        TTF_RenderUTF8_Shaded(face, std::string(line).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!letters)
        return;

    const int left = static_cast<int>(std::lround(baseline.x));
    const int top = static_cast<int>(std::lround(baseline.y)) - TTF_FontAscent(face);
    for (int y = std::max(0, -top); y < std::min(letters->h, target.height - top); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(letters->pixels) + y * letters->pitch;
        for (int x = std::max(0, -left); x < std::min(letters->w, target.width - left); ++x)
            if (Pixel& pixel = target.at(left + x, top + y); row[x] > pixel.a)
                pixel = {row[x], row[x], row[x], row[x]};
    }
}

} // namespace engine
