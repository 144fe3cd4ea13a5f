// Where messages go. The host decides what becomes of them.
#pragma once

#include "engine/base/Signal.hpp"

#include <string_view>

namespace engine {

class Console {
public:
    /// Prints one line.
    void print(std::string_view text) const { printed.emit(text); }

    Signal<void(std::string_view), Console> printed;
};

} // namespace engine
