// Where textures come from. A picture of the resources is shared for as long as anything holds it.
#pragma once

#include "engine/base/Signal.hpp"
#include "engine/files/Files.hpp"
#include "engine/graphics/ContentConfig.hpp"
#include "engine/graphics/Mask.hpp"
#include "engine/graphics/Texture.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Textures {
public:
    Textures(const Files& files, const ContentConfig& content, double pixelScale);

    /// Takes the file with the suffix for the pixel scale, else the next smaller. Null when there is no such picture.
    std::shared_ptr<const Texture> load(std::string_view path, Directory directory = Directory::resources);
    /// A PNG, JPEG or GIF file in memory, at one pixel to the unit. Null when the bytes are none of these.
    std::shared_ptr<const Texture> fromBytes(std::string bytes);
    /// A mask of the picture's own size. Nothing when there is no such picture.
    std::optional<Mask> newMask(std::string_view path, Directory directory = Directory::resources);

    /// The bytes that the living textures take on the graphics card.
    double memoryUsed() const;

    /// Raised for each new texture, so that a host can decode it before it is first drawn.
    Signal<void(const std::shared_ptr<const Texture>&), Textures> created;

private:
    enum class Use { picture, mask };

    std::shared_ptr<const Texture> find(std::string_view path, Directory directory, Use use);
    std::shared_ptr<const Texture> open(const std::string& name, Directory directory, double factor, Use use);
    std::shared_ptr<const Texture> hold(std::string bytes, double factor, Use use);
    std::shared_ptr<const Texture> announce(std::shared_ptr<const Texture> texture);

    const Files& files_;
    /// Those that suit the pixel scale, sharpest first, down to the file without a suffix.
    std::vector<ImageSuffix> suffixes_;
    std::map<std::pair<std::string, Use>, std::weak_ptr<const Texture>> shared_;
    std::vector<std::weak_ptr<const Texture>> all_;
};

} // namespace engine
