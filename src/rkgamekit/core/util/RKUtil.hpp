// The library's odds and ends: the seeding of chance, keys, and small helpers.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/RKConfig.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace rk {

/// A small number, unique within its group; in a debug build, the name that it was made with.
using Key = std::variant<int, std::string>;

class RKUtil {
public:
    /// Seeds the engine's chance from the wall clock, unless the host has fixed the seed.
    RKUtil(engine::Engine& engine, const RKConfig& configRK);

    Key newKeyGroup(std::string name);
    Key newKey(std::string name, const std::optional<Key>& group = std::nullopt);

private:
    bool isDebug_;
    int groupCount_ = 0;
    std::map<std::optional<Key>, int> keyCounts_;
};

/// The last six digits of the clock's milliseconds, read backwards: two starts close in time get seeds far apart.
std::uint64_t seedFromClock(double wallTime);

/// Takes anything and does nothing.
inline constexpr auto kfEmpty = [](auto&&...) {};
/// Gives what it takes; several values as a tuple.
inline constexpr auto kfIdentity = []<class... Values>(Values... values) {
    if constexpr (sizeof...(Values) == 1)
        return (std::move(values), ...);
    else
        return std::tuple(std::move(values)...);
};
/// The function with its first arguments filled in.
inline constexpr auto bind = []<class... Args>(auto function, Args... bound) {
    return std::bind_front(std::move(function), std::move(bound)...);
};

/// The smallest of the numbers, but never more than 10000.
double minElement(const std::vector<double>& numbers);

/// The object's parent, if it is a display object that has one.
engine::Group* isDisplayObject(const engine::Tracked& object);

/// The seconds since 1970 of a text such as "2014-05-01T12:30:00.5+02:00". Without an offset or a "Z" the time is the
/// device's own. Nothing for a text of another form.
std::optional<double> makeTimeStamp(std::string_view text);

/// Copies of the shapes, each with that filter.
template <class Filter, class Shape>
std::vector<Shape> setCollisionFilterForShapes(const Filter& filter, std::vector<Shape> shapes)
{
    for (Shape& shape : shapes)
        shape.filter = filter;
    return shapes;
}

} // namespace rk
