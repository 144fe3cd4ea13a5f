// The kind of platform that the app runs on.
#pragma once

#include "engine/fwd.hpp"

#include <string>

namespace rk {

struct Platform {
    explicit Platform(const engine::Device& device);

    /// The engine's platform name, in lower case.
    std::string name;
    bool android;
    bool ios;
    bool win;
    bool mac;
    bool iPad;
    bool tablet;
};

} // namespace rk
