/*
 * Turns a double into text through a printf format: it finds the letter of the first conversion,
 * then hands fmt text for "s", the double itself for a floating-point letter, and a 64-bit whole
 * number otherwise.
 */
#include "rkgamekit/display/texts/NumberFormat.hpp"

#include "engine/base/Error.hpp"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace rk {
namespace {

/// The letter of the first conversion; 0 without one.
char conversionOf(std::string_view format)
{
    for (std::size_t at = format.find('%'); at != format.npos; at = format.find('%', at + 1)) {
        at = format.find_first_not_of("-+ #.0123456789", at + 1);
        if (at == format.npos)
            break;
        // "%%" prints a percent sign and takes no number, so the search goes on behind the pair:
        // "100%% %d" gives 'd'.
        if (format[at] != '%')
            return format[at];
    }
    return 0;
}

std::int64_t wholePartOf(double value)
{
    constexpr double kLargest = 9e18; // Still within 64 bits.
    // The cast is undefined for NaN and for values beyond 64 bits, hence the 0 and the clamp. It
    // cuts towards zero: -2.7 becomes -2.
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -kLargest, kLargest));
}

} // namespace

std::string formatNumber(const std::string& format, double value)
{
    const char conversion = conversionOf(format);
    try {
        // Fourteen significant digits without trailing zeros: 2.50 shows as "2.5", and 0.1 + 0.2
        // as "0.3".
        if (conversion == 's')
            return fmt::sprintf(format, fmt::format("{:.14g}", value));
        if (std::string_view("aAeEfFgG").find(conversion) != std::string_view::npos)
            return fmt::sprintf(format, value);
        return fmt::sprintf(format, wholePartOf(value));
    } catch (const fmt::format_error& error) {
        throw engine::Error(fmt::format("ERROR : RKText : formatNumber - \"{}\": {}", format, error.what()));
    }
}

} // namespace rk
