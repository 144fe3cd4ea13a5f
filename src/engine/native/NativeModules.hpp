// What an app shell offers beyond the engine: trackers, ad networks and their kind, each under its name. There are
// none unless the host, a test or the driver adds them before the app starts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The base of the interfaces, which those who use a module declare.
class NativeModule {
public:
    virtual ~NativeModule() = default;
};

class NativeModules {
public:
    /// The first module of a name stays, since bridges hold on to what they have found.
    void add(std::string_view name, std::shared_ptr<NativeModule> module) { modules_.emplace(name, std::move(module)); }

    /// Null when there is no module of that name and interface.
    template <class Interface>
    Interface* find(std::string_view name) const
    {
        const auto entry = modules_.find(name);
        return entry == modules_.end() ? nullptr : dynamic_cast<Interface*>(entry->second.get());
    }

private:
    std::map<std::string, std::shared_ptr<NativeModule>, std::less<>> modules_;
};

} // namespace engine
