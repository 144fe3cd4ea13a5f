// The module loader. It serves what is chosen by name at run time: contents, sheet tables, style sheets, ad networks.
// A module is made once, on its first request. No request throws: a failure is printed and gives null.
#pragma once

#include "engine/base/Console.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace rk {

/// The pieces between the separators. One at the very start or the very end gives no empty piece.
std::vector<std::string> stringSplit(std::string_view text, std::string_view separator);

/// What a request yields: a shared value that remembers its type.
class Module {
public:
    Module() = default;
    template <class T>
    Module(std::shared_ptr<T> value) : value_(std::const_pointer_cast<std::remove_const_t<T>>(value)), type_(typeid(T))
    {}

    explicit operator bool() const { return value_ != nullptr; }

    /// Null unless the module was made as exactly that type.
    template <class T>
    std::shared_ptr<T> as() const
    {
        return type_ == typeid(T) ? std::static_pointer_cast<T>(value_) : nullptr;
    }

private:
    std::shared_ptr<void> value_;
    std::type_index type_ = typeid(void);
};

class RKRequire {
public:
    using Factory = std::function<Module()>;
    /// Finds modules that nobody has defined, such as data files. It answers no module for a path that is not its own.
    using Searcher = std::function<Module(const std::string& path)>;
    /// From a base name to the full name that is loaded in its place.
    using Redirects = std::map<std::string, std::string, std::less<>>;

    explicit RKRequire(engine::Console& console, Redirects redirects = {});

    /// Says how to make the module of a dotted path.
    void define(std::string path, Factory factory);
    /// The same, for a module that is a plain value.
    template <class T>
    void defineValue(std::string path, T value)
    {
        define(std::move(path), [module = Module(std::make_shared<T>(std::move(value)))] { return module; });
    }
    void addSearcher(Searcher searcher);

    Module require(std::string_view name);
    /// Also null when the module is of another type.
    template <class T>
    std::shared_ptr<T> require(std::string_view name)
    {
        return require(name).as<T>();
    }

    /// A request that passes by the cache of names: the redirect, then the earlier version, the name itself, and the
    /// name without its version.
    Module resolve(std::string_view name);
    /// Loads that path as it is written, with no redirect or version, and throws when it cannot.
    Module requireExactly(const std::string& path);

private:
    Module make(const std::string& path);

    engine::Console& console_;
    Redirects redirects_;
    std::map<std::string, Factory> factories_;
    std::vector<Searcher> searchers_;
    std::set<std::string> loading_;
    std::map<std::string, Module> byPath_;
    std::map<std::string, Module, std::less<>> byRequestedName_;
};

} // namespace rk
