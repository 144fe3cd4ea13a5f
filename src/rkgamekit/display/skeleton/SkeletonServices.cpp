/*
 * Hands out skeleton data by file path, one shared copy for as long as a caller holds it.
 */
#include "rkgamekit/display/skeleton/SkeletonServices.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Json.hpp"
#include "engine/files/Files.hpp"

#include <nlohmann/json.hpp>

namespace rk {

std::shared_ptr<const engine::SkeletonData> SkeletonServices::dataOf(const std::string& path)
{
    // The cache holds weak pointers only, so it keeps no data alive; a new path gets an empty
    // entry.
    if (auto held = cache_[path].lock())
        return held;

    const auto file = engine::json::parse(files.read(path, engine::Directory::resources).value_or(""));
    auto data = std::make_shared<const engine::SkeletonData>(engine::SkeletonData::from(file, kDataScale));
    if (data->bones.empty())
        console.print("WARNING : RKSkeleton : new - there is no skeleton in " + path);
    cache_[path] = data;
    return data;
}

} // namespace rk
