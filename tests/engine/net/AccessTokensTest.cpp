/*
 * Runs maskAccessTokens over addresses, JSON and percent-encoded text, and compares each result
 * with the masked text expected.
 */
#include "engine/net/AccessTokens.hpp"

#include <gtest/gtest.h>

namespace engine::url {
namespace {

TEST(AccessTokensTest, EveryTokenValueIsMaskedWhereverItStands)
{
    // A value ends at "&", "#", a quote, an encoded "%26" or the end of the text, and what follows
    // is kept. An empty value is masked too, while the bare name with no value after it stays as
    // it is.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"me/friends?after=2&access_token=abc.DEF-1&limit=5", "me/friends?after=2&access_token=***&limit=5"},
        {"https://graph.example/me?access_token=abc", "https://graph.example/me?access_token=***"},
        {R"({"path":"me?access_token=abc","next":"x?access_token=def#top"})",
         R"({"path":"me?access_token=***","next":"x?access_token=***#top"})"},
        {"next=me%3Faccess_token%3Dabc%26limit%3D5", "next=me%3Faccess_token%3D***%26limit%3D5"},
        {R"({"access_token":"abc","name":"Ann"})", R"({"access_token":"***","name":"Ann"})"},
        {R"({"access_token": "abc"})", R"({"access_token": "***"})"},
        {"access_token=", "access_token=***"},
        {"no token here, and access_token alone", "no token here, and access_token alone"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(maskAccessTokens(text), masked) << text;
}

} // namespace
} // namespace engine::url
