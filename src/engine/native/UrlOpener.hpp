// Hands addresses to the system's browser, mail program or store. Addresses come from ads and remote documents, so no
// other kind passes: least of all a file.
#pragma once

#include "engine/base/Signal.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    /// Tells whether the system took the address.
    bool open(std::string_view url) const;

    /// The host's way to the system. Without one, a fit address counts as opened and nothing happens.
    std::function<bool(const std::string& url)> handler;
    /// Raised with each address that the system took.
    Signal<void(std::string_view), UrlOpener> opened;
};

} // namespace engine
