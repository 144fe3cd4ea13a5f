// The start of every bridge to a native module of the app shell.
#pragma once

#include "engine/Engine.hpp"

#include <string>
#include <string_view>

namespace rk {

/// The module of that name. Without it, says so and gives null; the bridge's calls then do nothing.
template <class Interface>
Interface* loadNativeModule(engine::Engine& engine, std::string_view name)
{
    auto* module = engine.nativeModules.find<Interface>(name);
    if (!module)
        engine.console.print("Native bridge: " + std::string(name) + " missing.");
    return module;
}

} // namespace rk
