// The bridge to the tag container: a remote service through which the game's tunable values are changed after release.
#pragma once

#include "engine/base/Json.hpp"
#include "engine/fwd.hpp"
#include "engine/native/NativeModules.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

class TagContainer : public engine::NativeModule {
public:
    static constexpr std::string_view kName = "RKNTagsManager";

    /// Tells whether the container has loaded.
    virtual bool init(const std::string& containerId) = 0;

    /// The table as JSON text.
    virtual std::string getTable(const std::string& name) = 0;
    virtual std::string getString(const std::string& name) = 0;
    virtual std::optional<double> getNumber(const std::string& name) = 0;
    virtual std::optional<bool> getBoolean(const std::string& name) = 0;

    virtual void pushString(const std::string& name, const std::string& value) = 0;
    virtual void pushNumber(const std::string& name, double value) = 0;
    virtual void pushBoolean(const std::string& name, bool value) = 0;
};

/// Without the native module every call does nothing and gives nothing.
class RKGTM {
public:
    /// Starts the container, unless the id is empty.
    RKGTM(engine::Engine& engine, const std::string& containerId);

    /// Settled at the start, for the whole run.
    bool hasLoaded() const { return hasLoaded_; }

    /// Null when the container's text is no table. While somebody holds a table, everybody gets the same one.
    std::shared_ptr<const engine::Json> getTable(const std::string& name);
    std::optional<std::string> getString(const std::string& name);
    std::optional<double> getNumber(const std::string& name);
    std::optional<bool> getBoolean(const std::string& name);

    void pushString(const std::string& name, const std::string& value);
    void pushNumber(const std::string& name, double value);
    void pushBoolean(const std::string& name, bool value);

private:
    TagContainer* native_;
    bool hasLoaded_;
    std::map<std::string, std::weak_ptr<const engine::Json>> tables_;
};

} // namespace rk
