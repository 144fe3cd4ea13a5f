// What every module of the library needs to know about the build.
#pragma once

#include <string>

namespace rk {

enum class RKStore { google, apple, amazon };

/// A value that each store's build has of its own.
template <class T>
struct PerStore {
    T android{};
    T iOS{};
    T amazon{};

    const T& of(RKStore store) const
    {
        return store == RKStore::google ? android : store == RKStore::apple ? iOS : amazon;
    }
};

struct RKConfig {
    /// Analytics print instead of sending, the logger writes, and keys read as words.
    bool debug = false;
    RKStore store = RKStore::google;
    std::string appstoreID;
    std::string androidBundle;
    std::string nookAppEAN;
    /// The roots of the library's and of its configuration's module paths.
    std::string libPath = "rkgamekit.";
    std::string libConfigPath = "RKConfig.";
    std::string libAssetsFolder = "assets/RKAssets/";
};

} // namespace rk
