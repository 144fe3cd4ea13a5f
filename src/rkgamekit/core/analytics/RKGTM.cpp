/*
 * Passes calls on to the native container when there is one. Tables arrive as text, and the parsed
 * form is shared among its holders through weak pointers.
 */
#include "rkgamekit/core/analytics/RKGTM.hpp"

#include "rkgamekit/core/RKNativeBridge.hpp"

#include <nlohmann/json.hpp>

namespace rk {

// native_ is declared first, so it is set before hasLoaded_ uses it. An empty id skips init, but
// later calls still reach the module.
RKGTM::RKGTM(engine::Engine& engine, const std::string& containerId)
    : native_(loadNativeModule<TagContainer>(engine, TagContainer::kName)),
      hasLoaded_(native_ && !containerId.empty() && native_->init(containerId))
{}

std::shared_ptr<const engine::Json> RKGTM::getTable(const std::string& name)
{
    if (!native_)
        return nullptr;
    // A new name gets an empty weak pointer here, which locks to null just as an expired one does.
    if (auto held = tables_[name].lock())
        return held;
    auto table = std::make_shared<const engine::Json>(engine::json::parse(native_->getTable(name)));
    if (!table->is_structured())
        return nullptr;
    // Kept weakly: once the last holder lets go, the next request reads the container's text anew.
    tables_[name] = table;
    return table;
}

std::optional<std::string> RKGTM::getString(const std::string& name)
{
    return native_ ? std::optional(native_->getString(name)) : std::nullopt;
}

std::optional<double> RKGTM::getNumber(const std::string& name)
{
    return native_ ? native_->getNumber(name) : std::nullopt;
}

std::optional<bool> RKGTM::getBoolean(const std::string& name)
{
    return native_ ? native_->getBoolean(name) : std::nullopt;
}

void RKGTM::pushString(const std::string& name, const std::string& value)
{
    if (native_)
        native_->pushString(name, value);
}

void RKGTM::pushNumber(const std::string& name, double value)
{
    if (native_)
        native_->pushNumber(name, value);
}

void RKGTM::pushBoolean(const std::string& name, bool value)
{
    if (native_)
        native_->pushBoolean(name, value);
}

} // namespace rk
