// The game's one source of chance. The same seed gives the same draws with any standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// From 0 up to, but not including, 1.
    double uniform();
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list)
    {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list)
    {
        using std::swap;
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            swap(list[i], list[between(0, i)]);
    }

private:
    std::uint64_t state_;
};

} // namespace engine
