/*
 * Pins down percent-encoding, its tolerant decoding, and the joining of query parameters to an
 * address.
 */
#include "engine/net/Url.hpp"

#include <gtest/gtest.h>

namespace engine::url {
namespace {

TEST(UrlTest, EncodingLeavesNothingThatMeansSomething)
{
    const std::string text = "a-Z_0.~ /?&=#%+é\n";

    EXPECT_EQ(encode(text), "a-Z_0.~%20%2F%3F%26%3D%23%25%2B%C3%A9%0A");
    EXPECT_EQ(decode(encode(text)), text);
    // A percent sign without two hex digits behind it stays as written, while lowercase hex is
    // accepted, so %2f becomes a slash.
    EXPECT_EQ(decode("100% %zz %-1 %2f %4"), "100% %zz %-1 / %4");
}

TEST(UrlTest, AQueryJoinsWhateverTheAddressHas)
{
    const Query query{{"a b", "1&2"}, {"c", ""}};

    EXPECT_EQ(withQuery("http://h/p", query), "http://h/p?a%20b=1%262&c=");
    EXPECT_EQ(withQuery("http://h/p?", query), "http://h/p?a%20b=1%262&c=");
    // Parameters go before the fragment.
    EXPECT_EQ(withQuery("http://h/p?x=1#top", query), "http://h/p?x=1&a%20b=1%262&c=#top");
    EXPECT_EQ(withQuery("http://h/p", {}), "http://h/p");
    EXPECT_EQ(withQuery("", query), "");
}

} // namespace
} // namespace engine::url
