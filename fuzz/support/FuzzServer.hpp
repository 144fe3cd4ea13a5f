// The web server of a fuzzer, on this machine, which answers as the input says.
#pragma once

#include "support/server/LoopbackServer.hpp"

namespace fuzz {

/// A new server for the input that begins, in the place of the last one, which kept every request that it heard.
test::LoopbackServer& newServer();
/// The server of the present input.
test::LoopbackServer& server();

/// The text with "$" in the place of the server's address.
std::string withServer(std::string text);

} // namespace fuzz
