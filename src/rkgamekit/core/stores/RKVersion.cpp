#include "rkgamekit/core/stores/RKVersion.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <fmt/format.h>

namespace rk {

RKVersion::RKVersion(engine::ErrorBoundary& errors, engine::Console& console, RKRequire& loader,
                     RKSettingsFile& settings, RKVersionConfig config)
    : console_(console), loader_(loader), settings_(settings), config_(std::move(config))
{
    errors.run([this] { init(); });
}

void RKVersion::init()
{
    if (storedVersion()) {
        forwardToVersion(config_.version);
        return;
    }
    for (const Fixture& step : config_.initialSetup)
        if (const DataOperation operation = operationOf(step))
            operation(settings_);
    settings_.write(kRKVersionNumber, config_.version);
}

void RKVersion::forwardToVersion(int target)
{
    int current = storedVersion().value_or(0);
    if (target < current)
        console_.print("WARNING : RKVersion : forwardToVersion - update version is older that current version!");

    for (; current < target; ++current) {
        if (current < std::ssize(config_.fixtures) && !loadFixture(config_.fixtures[current])) {
            console_.print(fmt::format(
                "WARNING : RKVersion : forwardToVersion - failed when running fixture #{}! (current version: {})",
                current + 1, current));
            return;
        }
        // Saved at once, so that after a crash in the next fixture this one does not run again.
        settings_.write(kRKVersionNumber, current + 1);
    }
}

bool RKVersion::loadFixture(const Fixture& fixture)
{
    if (const DataOperation operation = operationOf(fixture))
        return operation(settings_);
    if (const auto* named = std::get_if<ModuleOperation>(&fixture))
        throw engine::Error(fmt::format("ERROR : RKVersion : loadFixture - load method {} not found!", named->name));
    return true;
}

std::optional<int> RKVersion::storedVersion() const
{
    const auto version = engine::json::asInt(settings_.read(kRKVersionNumber));
    return version >= 0 ? version : std::nullopt;
}

DataOperation RKVersion::operationOf(const Fixture& fixture)
{
    if (const auto* operation = std::get_if<DataOperation>(&fixture))
        return *operation;
    if (const auto* named = std::get_if<ModuleOperation>(&fixture))
        if (const auto module = loader_.require<DataModule>(named->module); module && module->contains(named->name))
            return module->at(named->name);
    return {};
}

} // namespace rk
