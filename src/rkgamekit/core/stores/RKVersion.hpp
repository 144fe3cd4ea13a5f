// Stamps the stored data with a version, and brings older data forward one fixture at a time.
#pragma once

#include "engine/base/Console.hpp"
#include "engine/base/ErrorBoundary.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rk {

inline constexpr const char* kRKVersionNumber = "RKVersionNumber";

/// Changes the stored data, and tells whether that worked.
using DataOperation = std::function<bool(RKSettingsFile& settings)>;
/// A module of the loader that offers operations by name.
using DataModule = std::map<std::string, DataOperation, std::less<>>;

struct ModuleOperation {
    std::string module;
    std::string name;
};

/// A version that changed nothing in the data has no fixture.
using Fixture = std::variant<std::monostate, DataOperation, ModuleOperation>;

struct RKVersionConfig {
    /// The version that this build's data must reach.
    int version = 1;
    /// The first leads to version 1, the second to version 2, and so on.
    std::vector<Fixture> fixtures;
    /// Run on the first run, in place of the fixtures.
    std::vector<Fixture> initialSetup;
};

class RKVersion {
public:
    /// Runs `init`. A fixture that throws is reported, and does not keep the app from starting.
    RKVersion(engine::ErrorBoundary& errors, engine::Console& console, RKRequire& loader, RKSettingsFile& settings,
              RKVersionConfig config);

    /// Sets the data up on a first run, and brings it to the configured version on any other.
    void init();
    /// Stops at a fixture that fails; the next start tries that one again.
    void forwardToVersion(int target);
    bool loadFixture(const Fixture& fixture);

private:
    std::optional<int> storedVersion() const;
    /// Empty when there is no such operation.
    DataOperation operationOf(const Fixture& fixture);

    engine::Console& console_;
    RKRequire& loader_;
    RKSettingsFile& settings_;
    RKVersionConfig config_;
};

} // namespace rk
