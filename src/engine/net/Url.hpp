// Building addresses so that no value can change their meaning.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::url {

/// Names with their values, not yet encoded.
using Query = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and "-._~".
std::string encode(std::string_view text);
/// Undoes percent-encoding. A "%" without two hexadecimal digits stays as it is.
std::string decode(std::string_view text);

/// "a=1&b=2", encoded: a query, or the body of a form.
std::string encodeQuery(const Query& query);
/// The address with the pairs added to whatever query it has. An empty address stays empty.
std::string withQuery(std::string_view address, const Query& query);

} // namespace engine::url
