// The one web server of a fuzzer, on this machine, which answers every address with what the input says.
#pragma once

#include "support/server/LoopbackServer.hpp"

namespace fuzz {

/// Started at the first use, and shared by every input of the process.
test::LoopbackServer& server();

/// The text with "$" in the place of the server's address.
std::string withServer(std::string text);

} // namespace fuzz
