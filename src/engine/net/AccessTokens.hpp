// Access tokens travel in the queries of addresses, also in those that a server hands back for the next page, so
// whatever prints or records a request or an answer masks them first.
#pragma once

#include <string>

namespace engine::url {

/// The text with the value of every "access_token", in a query (also a percent-encoded one) or as a JSON member,
/// replaced by "***".
std::string maskAccessTokens(std::string text);

} // namespace engine::url
