// What the app's skeleton objects stand on, and the data that they share.
#pragma once

#include "engine/fwd.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/fwd.hpp"

#include <map>
#include <memory>
#include <string>

namespace rk {

class SkeletonServices {
public:
    /// Skeletons are drawn at four times their size in content units.
    static constexpr double kDataScale = 0.25;

    SkeletonServices(engine::Runtime& appRuntime, engine::Console& appConsole, engine::Files& appFiles,
                     const GameObjectServices& gameObjects, const RKStyle& appStyle)
        : runtime(appRuntime), console(appConsole), files(appFiles), objects(gameObjects), style(appStyle)
    {}

    engine::Runtime& runtime;
    engine::Console& console;
    engine::Files& files;
    const GameObjectServices& objects;
    const RKStyle& style;

    /// Reads a file of the resources, unless someone still holds its data. A bad file warns and gives no bones.
    std::shared_ptr<const engine::SkeletonData> dataOf(const std::string& path);

private:
    std::map<std::string, std::weak_ptr<const engine::SkeletonData>> cache_;
};

} // namespace rk
