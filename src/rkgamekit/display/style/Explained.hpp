// Says which part of a composed element could not be built.
#pragma once

#include "engine/base/Error.hpp"

#include <string>

namespace rk {

/// What `make` gives. When it throws or gives null, throws the message with the reason on a line below it.
template <class Maker>
auto makeOrExplain(const std::string& message, const Maker& make)
{
    std::string reason = "there is no image";
    try {
        if (auto made = make())
            return made;
    } catch (const engine::Error& error) {
        reason = error.what();
    }
    throw engine::Error(message + '\n' + reason);
}

} // namespace rk
