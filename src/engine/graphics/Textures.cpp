#include "engine/graphics/Textures.hpp"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

std::string withSuffix(std::string_view path, const std::string& suffix)
{
    const std::size_t extension = std::filesystem::path(path).extension().native().size();
    return std::string(path).insert(path.size() - extension, suffix);
}

/// A mask's brightness becomes its opacity, which is what blending can multiply by.
Bitmap decodeBitmap(std::string_view bytes, bool isMask)
{
    Bitmap bitmap = decodePicture(bytes);
    if (isMask)
        for (Pixel& pixel : bitmap.pixels) {
            const auto brightness = static_cast<std::uint8_t>((pixel.r + pixel.g + pixel.b) / 3);
            pixel = {brightness, brightness, brightness, brightness};
        }
    return bitmap;
}

/// Below this a picture's stretch is the rounding of the pixel scale, not a loss of sharpness.
constexpr double kUnseenStretch = 1e-9;

/// The pictures to try, sharpest first, down to the file without a suffix. The first is the sharpest that the
/// thresholds reach, or a sharper one where that would be stretched: a larger picture drawn smaller keeps the art as
/// sharp as the text, which is drawn at the real pixel scale.
std::vector<ImageSuffix> suffixesFor(const std::vector<ImageSuffix>& configured, double pixelScale)
{
    std::vector<ImageSuffix> tried{ImageSuffix{}};
    for (const ImageSuffix& next : configured) {
        const bool isReached = pixelScale >= next.fromScale;
        const bool wouldStretch = tried.back().factor < pixelScale * (1 - kUnseenStretch);
        if (!isReached && !wouldStretch)
            break;
        tried.push_back(next);
    }
    std::reverse(tried.begin(), tried.end());
    return tried;
}

} // namespace

Textures::Textures(const Files& files, const ContentConfig& content, double pixelScale)
    : files_(files), suffixes_(suffixesFor(content.imageSuffixes, pixelScale))
{}

std::shared_ptr<const Texture> Textures::load(std::string_view path, Directory directory)
{
    return find(path, directory, Use::picture);
}

std::shared_ptr<const Texture> Textures::fromBytes(std::string bytes)
{
    return hold(std::move(bytes), 1, Use::picture);
}

std::optional<Mask> Textures::newMask(std::string_view path, Directory directory)
{
    const auto texture = find(path, directory, Use::mask);
    return texture ? std::optional(Mask{.texture = texture, .size = texture->size()}) : std::nullopt;
}

double Textures::memoryUsed() const
{
    double bytes = 0;
    for (const auto& entry : all_)
        if (const auto texture = entry.lock())
            bytes += texture->memorySize();
    return bytes;
}

std::shared_ptr<const Texture> Textures::find(std::string_view path, Directory directory, Use use)
{
    // A file elsewhere may have been replaced since it was last asked for.
    const bool isShared = directory == Directory::resources;
    const std::pair key(std::string(path), use);
    if (const auto known = shared_.find(key); isShared && known != shared_.end())
        if (auto texture = known->second.lock())
            return texture;

    for (const ImageSuffix& suffix : suffixes_)
        if (auto texture = open(withSuffix(path, suffix.suffix), directory, suffix.factor, use)) {
            if (isShared)
                shared_[key] = texture;
            return texture;
        }
    return nullptr;
}

std::shared_ptr<const Texture> Textures::open(const std::string& name, Directory directory, double factor, Use use)
{
    if (!files_.exists(name, directory))
        return nullptr;

    // Only a resource is sure to be there still when it is first drawn.
    const auto size = directory == Directory::resources ? pngSize(files_.pathForFile(name, directory)) : std::nullopt;
    if (!size)
        return hold(files_.read(name, directory).value_or(""), factor, use);
    return announce(std::make_shared<Texture>(*size, factor, [&files = files_, name, use] {
        return decodeBitmap(files.read(name, Directory::resources).value_or(""), use == Use::mask);
    }));
}

std::shared_ptr<const Texture> Textures::hold(std::string bytes, double factor, Use use)
{
    const auto size = pictureSize(bytes);
    if (!size)
        return nullptr;
    return announce(std::make_shared<Texture>(
        *size, factor, [file = std::move(bytes), use] { return decodeBitmap(file, use == Use::mask); }));
}

std::shared_ptr<const Texture> Textures::announce(std::shared_ptr<const Texture> texture)
{
    std::erase_if(all_, [](const auto& entry) { return entry.expired(); });
    all_.push_back(texture);
    created.emit(texture);
    return texture;
}

} // namespace engine
