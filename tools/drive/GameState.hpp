// The answer to "state": what a player would see. It only reads.
#pragma once

#include "engine/base/Json.hpp"

namespace game {
class Application;
}

namespace drive {

engine::Json describeState(game::Application& application);

} // namespace drive
