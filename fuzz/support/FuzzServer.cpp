/*
 * Keeps at most one loopback server for the whole process, made at first use and replaced by
 * `newServer`, which ends the life of references to the last one.
 */
#include "support/FuzzServer.hpp"

#include <memory>

namespace fuzz {
namespace {

std::unique_ptr<test::LoopbackServer>& current()
{
    static std::unique_ptr<test::LoopbackServer> held;
    return held;
}

} // namespace

test::LoopbackServer& newServer()
{
    // The old server is gone before the new one is built, so two never run at once.
    current().reset();
    current() = std::make_unique<test::LoopbackServer>();
    return *current();
}

test::LoopbackServer& server()
{
    return current() ? *current() : newServer();
}

std::string withServer(std::string text)
{
    const std::string address = server().url();
    // Goes on after the inserted address, so inserted text is not searched again.
    for (std::size_t at = 0; (at = text.find('$', at)) != std::string::npos; at += address.size())
        text.replace(at, 1, address);
    return text;
}

} // namespace fuzz
