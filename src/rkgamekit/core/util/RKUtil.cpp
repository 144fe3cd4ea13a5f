/*
 * Seeds the engine's random generator, hands out keys and reads time stamps. Keys are names in
 * debug mode and running counts otherwise, as fixed by the flag the constructor stores. A time
 * stamp is consumed from left to right by a scanner whose failure sticks, so its parts are read in
 * order and checked once at the end.
 */
#include "rkgamekit/core/util/RKUtil.hpp"

#include "engine/Engine.hpp"
#include "engine/time/Date.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace rk {
namespace {

/// Takes a text apart from the left. After one mismatch it has failed for good.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool hasFailed() const { return hasFailed_; }
    bool isAtEnd() const { return rest_.empty(); }
    bool isAtDigit() const { return !isAtEnd() && std::isdigit(static_cast<unsigned char>(rest_.front())); }

    /// The next character, whatever it is.
    char take()
    {
        const char next = isAtEnd() ? '\0' : rest_.front();
        rest_.remove_prefix(isAtEnd() ? 0 : 1);
        return next;
    }

    // Consumes the character only when it matches, so an optional mark can be tried without losing
    // anything.
    bool skip(char mark) { return rest_.starts_with(mark) && take() == mark; }

    int number(int maxDigits)
    {
        hasFailed_ |= !isAtDigit();
        int value = 0;
        for (int digits = 0; digits < maxDigits && isAtDigit(); ++digits)
            value = 10 * value + (take() - '0');
        return value;
    }

    int numberAfter(char mark)
    {
        hasFailed_ |= !skip(mark);
        return number(2);
    }

private:
    std::string_view rest_;
    bool hasFailed_ = false;
};

} // namespace

RKUtil::RKUtil(engine::Engine& engine, const RKConfig& configRK) : isDebug_(configRK.debug)
{
    // A configured seed leaves the generator as it is, with no draws used up here.
    if (engine.config.seed)
        return;
    constexpr int kWarmUpDraws = 5;
    engine.random.seed(seedFromClock(engine.clock.wallTime()));
    for (int i = 0; i < kWarmUpDraws; ++i)
        engine.random.uniform();
}

Key RKUtil::newKeyGroup(std::string name)
{
    return isDebug_ ? Key(std::move(name)) : Key(++groupCount_);
}

Key RKUtil::newKey(std::string name, const std::optional<Key>& group)
{
    // Each group has its own count, so keys of two groups can be equal. In debug mode the group
    // plays no part, and the same name gives the same key again.
    return isDebug_ ? Key(std::move(name)) : Key(++keyCounts_[group]);
}

std::uint64_t seedFromClock(double wallTime)
{
    constexpr int kDigits = 6;
    auto milliseconds = static_cast<std::uint64_t>(std::abs(wallTime) * 1000);
    std::uint64_t seed = 0;
    // Takes the last six digits in reverse, so that the fastest changing one weighs most: 1234.625
    // seconds are 1234625 milliseconds and give 526432.
    for (int i = 0; i < kDigits && milliseconds > 0; ++i, milliseconds /= 10)
        seed = 10 * seed + milliseconds % 10;
    return seed;
}

double minElement(const std::vector<double>& numbers)
{
    constexpr double kCap = 10000;
    // The cap also bounds a list that has entries: 12000 and 15000 give 10000. The test for an
    // empty list must come first, as `std::ranges::min` needs an element.
    return numbers.empty() ? kCap : std::min(kCap, std::ranges::min(numbers));
}

engine::Group* isDisplayObject(const engine::Tracked& object)
{
    const auto* display = dynamic_cast<const engine::DisplayObject*>(&object);
    // Null has two meanings here: the object is no display object, or it is one without a parent.
    return display ? display->parent() : nullptr;
}

std::optional<double> makeTimeStamp(std::string_view text)
{
    Scanner scanner(text);
    // Initializers in braces run from left to right, which the scanner relies on to meet year,
    // month and day in turn.
    engine::Date date{.year = scanner.number(4), .month = scanner.numberAfter('-'), .day = scanner.numberAfter('-')};
    const bool hasLetter = std::isalpha(static_cast<unsigned char>(scanner.take())) != 0;
    date.hour = scanner.number(2);
    date.min = scanner.numberAfter(':');
    date.sec = scanner.numberAfter(':');
    if (scanner.skip('.'))
        while (scanner.isAtDigit())
            scanner.take();

    // Without a zone this is the null character, which ends in the local time below. After a sign,
    // hours and minutes are both needed, but the colon between them is optional.
    const char zone = scanner.take();
    int offset = 0;
    if (!scanner.isAtEnd()) {
        offset = 3600 * scanner.number(2);
        scanner.skip(':');
        offset += 60 * scanner.number(2);
    }
    if (scanner.hasFailed() || !hasLetter || !scanner.isAtEnd())
        return std::nullopt;

    switch (zone) {
    // A zone ahead of UTC is taken off: 10:30 at +02:00 has an offset of 7200 seconds and becomes
    // 08:30 UTC.
    case '+': return engine::utcTime(date) - offset;
    case '-': return engine::utcTime(date) + offset;
    case 'Z': return engine::utcTime(date);
    default: return engine::localTime(date);
    }
}

} // namespace rk
