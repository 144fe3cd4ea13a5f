/*
 * Gives UrlOpener a handler in place of the system, then checks which addresses reach it and what
 * open reports back.
 */
#include "engine/native/UrlOpener.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(UrlOpenerTest, OnlyWebMailAndStoreAddressesReachTheSystem)
{
    UrlOpener urls;
    std::vector<std::string> handed;
    urls.handler = [&](const std::string& url) {
        handed.push_back(url);
        return true;
    };

    // The scheme may be in capitals, and each address is handed on unchanged, whatever signs its
    // query holds.
    const std::vector<std::string> fit{"http://a.org", "HTTPS://a.org/?q=$(x);y", "mailto:me@a.org",
                                       "market://details?id=a", "itms-apps://a.org"};
    for (const std::string& url : fit)
        EXPECT_TRUE(urls.open(url)) << url;
    // The last one has a fitting scheme and is refused for its line break.
    for (const char* url : {"", "http:", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "http://a.org\nb"})
        EXPECT_FALSE(urls.open(url)) << url;
    EXPECT_EQ(handed, fit);
}

TEST(UrlOpenerTest, AddressThatTheSystemRefusesIsNotReportedAsOpened)
{
    UrlOpener urls;
    urls.handler = [](const std::string&) { return false; };
    // The opened signal belongs to addresses that the handler accepted, so hearing it here fails
    // the test.
    const Subscription listening = urls.opened.subscribe([](std::string_view) { ADD_FAILURE(); });

    EXPECT_FALSE(urls.open("https://a.org"));
}

} // namespace
} // namespace engine
