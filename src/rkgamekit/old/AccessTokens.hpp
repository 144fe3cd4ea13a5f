// Access tokens travel in the queries of graph addresses, also in those that the network hands back for the next
// page, so whatever prints a request or an answer masks them first.
#pragma once

#include <string>

namespace rk {

/// The text with the value of every "access_token", in a query (also a percent-encoded one) or as a JSON member,
/// replaced by "***".
std::string maskAccessTokens(std::string text);

} // namespace rk
