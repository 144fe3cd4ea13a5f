// Cutting pieces out of a server's text, and putting them safely into a page or a form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rk {

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// What lies between the first opening and the next closing.
std::optional<std::string> textBetween(std::string_view text, std::string_view opening, std::string_view closing);
/// What lies between the first <name> and the last </name>.
std::optional<std::string> elementText(std::string_view xml, const std::string& name);

/// Makes plain text safe inside an element or a quoted attribute.
std::string escapeText(std::string text);
/// The same for a value cut from markup, whose ampersands already begin entities.
std::string escapeCutValue(std::string text);

/// The encoding of a form's value: letters and digits stay, a blank is "+", and all else is percent-encoded.
std::string formEncode(std::string_view value);

} // namespace rk
