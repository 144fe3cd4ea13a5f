#include "support/FuzzServer.hpp"

namespace fuzz {

test::LoopbackServer& server()
{
    static test::LoopbackServer shared;
    return shared;
}

std::string withServer(std::string text)
{
    const std::string address = server().url();
    for (std::size_t at = 0; (at = text.find('$', at)) != std::string::npos; at += address.size())
        text.replace(at, 1, address);
    return text;
}

} // namespace fuzz
