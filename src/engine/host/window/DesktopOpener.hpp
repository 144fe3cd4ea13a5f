// The desktop's way to open an address in the user's own browser or mail program.
#pragma once

#include <string>

namespace engine {

/// Starts xdg-open with the address as its one argument, with no shell between, and tells whether it started.
bool openOnDesktop(const std::string& url);

} // namespace engine
