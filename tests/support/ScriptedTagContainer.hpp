// A native tag container with the values that a test gives it.
#pragma once

#include "rkgamekit/core/analytics/RKGTM.hpp"

#include <nlohmann/json.hpp>

namespace test {

// What a test supplies in values and what the code pushes are kept apart, so a pushed value is not
// read back by the getters.
struct ScriptedTagContainer : rk::TagContainer {
    bool init(const std::string& id) override
    {
        // Kept even when loads is false, so a failed load still shows which container was asked
        // for.
        containerId = id;
        return loads;
    }

    std::string getTable(const std::string& name) override { return engine::json::field(values, name).dump(); }
    std::string getString(const std::string& name) override
    {
        // A string that is not found becomes an empty one, while the number and boolean getters
        // can return nothing.
        return engine::json::stringAt(values, name).value_or("");
    }
    std::optional<double> getNumber(const std::string& name) override { return engine::json::numberAt(values, name); }
    std::optional<bool> getBoolean(const std::string& name) override { return engine::json::boolAt(values, name); }

    // The first push turns the null value into an object. A later push under the same name
    // replaces the earlier one, even with another type.
    void pushString(const std::string& name, const std::string& value) override { pushed[name] = value; }
    void pushNumber(const std::string& name, double value) override { pushed[name] = value; }
    void pushBoolean(const std::string& name, bool value) override { pushed[name] = value; }

    bool loads = true;
    engine::Json values;
    std::string containerId;
    engine::Json pushed;
};

} // namespace test
