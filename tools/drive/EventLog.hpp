// The answer to "log": a record of what the game does to the world outside it.
#pragma once

#include "engine/base/Json.hpp"
#include "engine/base/Lifetime.hpp"

#include <nlohmann/json.hpp>

#include <string_view>

namespace engine {
class Engine;
}

namespace drive {

class EventLog : public engine::Tracked {
public:
    /// Must be made before the game, to hear its start.
    explicit EventLog(engine::Engine& engine);

    /// The entries since the last call.
    engine::Json take();

private:
    class Tracker;

    void add(std::string_view kind, engine::Json fields);

    engine::Engine& engine_;
    engine::Json entries_ = engine::Json::array();
};

} // namespace drive
