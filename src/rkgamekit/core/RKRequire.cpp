/*
 * Turns a requested name into a loaded module in three steps. require looks in the cache of names,
 * resolve makes a list of candidate paths, and requireExactly loads one path, through make, and
 * keeps the result by path. Failures travel up as exceptions, and resolve turns them into an empty
 * module.
 */
#include "rkgamekit/core/RKRequire.hpp"

#include "engine/base/Error.hpp"

namespace rk {
namespace {

constexpr const char* kEarlierVersionsPath = "rkgamekit.old.";

/// "rkgamekit.RKFB-v2" is the prefix "rkgamekit.", the base "RKFB" and the version "v2".
struct ModuleName {
    explicit ModuleName(std::string_view name)
    {
        // Without a dot rfind gives npos, and adding one wraps it to zero, so the whole name is
        // the last component.
        const std::size_t lastComponent = name.rfind('.') + 1;
        const std::size_t hyphen = name.find('-', lastComponent);
        prefix = name.substr(0, lastComponent);
        base = name.substr(lastComponent, hyphen - lastComponent);
        if (hyphen != std::string_view::npos)
            version = name.substr(hyphen + 1);
    }

    std::string lastComponent() const { return version.empty() ? base : base + "-" + version; }

    std::string prefix;
    std::string base;
    std::string version;
};

} // namespace

std::vector<std::string> stringSplit(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // An empty separator takes the whole text as one piece. With a comma, ",a,,b," gives "a",
        // "" and "b": only the empty pieces at the two ends are dropped.
        const std::size_t end = separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        if (end > 0)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

RKRequire::RKRequire(engine::Console& console, Redirects redirects)
    : console_(console), redirects_(std::move(redirects))
{}

void RKRequire::define(std::string path, Factory factory)
{
    // A path that has already loaded keeps its module, even when it is defined anew.
    factories_[std::move(path)] = std::move(factory);
}

void RKRequire::addSearcher(Searcher searcher)
{
    searchers_.push_back(std::move(searcher));
}

Module RKRequire::require(std::string_view name)
{
    if (const auto known = byRequestedName_.find(name); known != byRequestedName_.end())
        return known->second;
    Module module = resolve(name);
    // Failures are not kept, so a name that fails now can succeed once its module is defined.
    if (module)
        byRequestedName_.emplace(name, module);
    return module;
}

Module RKRequire::resolve(std::string_view name)
{
    ModuleName wanted(name);
    // Only a name without a version is redirected, and only once. If "RKFB" leads to "RKFB-v2", a
    // request for "rkgamekit.RKFB" tries "rkgamekit.old.RKFB-v2", "rkgamekit.RKFB-v2" and then
    // "rkgamekit.RKFB".
    if (const auto redirect = redirects_.find(wanted.base); wanted.version.empty() && redirect != redirects_.end()) {
        ModuleName target(redirect->second);
        if (target.prefix.empty())
            target.prefix = wanted.prefix;
        wanted = target;
    }

    if (!wanted.version.empty()) {
        try {
            return requireExactly(kEarlierVersionsPath + wanted.lastComponent());
        } catch (const std::exception&) {
            // Most names with a hyphen have no earlier version, so this is not worth a word.
        }
    }

    for (const std::string& path : {wanted.prefix + wanted.lastComponent(), wanted.prefix + wanted.base}) {
        try {
            return requireExactly(path);
        } catch (const std::exception& error) {
            console_.print(error.what());
        }
    }
    return {};
}

Module RKRequire::requireExactly(const std::string& path)
{
    if (const auto known = byPath_.find(path); known != byPath_.end())
        return known->second;
    // A factory that asks for its own path, directly or through others, ends here instead of
    // recursing without end.
    if (!loading_.insert(path).second)
        throw engine::Error("module '" + path + "' is requested while it loads");

    try {
        Module module = make(path);
        loading_.erase(path);
        return byPath_[path] = std::move(module);
    } catch (...) {
        // Otherwise the next request for this path would be taken for a circular one.
        loading_.erase(path);
        throw;
    }
}

Module RKRequire::make(const std::string& path)
{
    // A factory that yields no module does not end the search: the searchers are asked next, in
    // the order they were added.
    if (const auto factory = factories_.find(path); factory != factories_.end())
        if (Module module = factory->second())
            return module;
    for (const Searcher& search : searchers_)
        if (Module module = search(path))
            return module;
    throw engine::Error("module '" + path + "' not found");
}

} // namespace rk
