// Numbers as labels show them.
#pragma once

#include <string>

namespace rk {

/// A format in the manner of printf, with at most one conversion. One for whole numbers drops the fraction, and "%s"
/// shows the number as short as it can be. Throws for a format that is none.
std::string formatNumber(const std::string& format, double value);

} // namespace rk
