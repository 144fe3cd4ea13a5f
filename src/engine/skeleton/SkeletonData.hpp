// What a skeleton file holds (see README.md). It never changes, so all skeletons of one kind can share it.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Json.hpp"
#include "engine/skeleton/Animation.hpp"
#include "engine/skeleton/Pose.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    Placement rest;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    /// Empty for none.
    std::string attachment;
    Color color;
};

struct Attachment {
    /// The name by which its picture is asked for.
    std::string image;
    Placement placement;
    /// Where one is absent, the picture keeps its own.
    std::optional<double> width;
    std::optional<double> height;
};

/// The attachments of each slot.
using Skin = ByName<ByName<Attachment>>;

struct SkeletonData {
    static constexpr std::string_view kDefaultSkin = "default";

    /// Multiplies every length by `scale`. An entry that is damaged, or refers to one that is missing, is left out.
    static SkeletonData from(const Json& file, double scale);

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    ByName<Skin> skins;
    ByName<Animation> animations;

    // These give null for what is not there.
    const Animation* findAnimation(std::string_view name) const;
    /// What the skin lacks is taken from the default skin.
    const Attachment* findAttachment(std::string_view skin, std::string_view slot, std::string_view name) const;
};

} // namespace engine
