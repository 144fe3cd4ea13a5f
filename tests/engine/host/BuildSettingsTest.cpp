/*
 * Lays JSON objects over BuildSettings and checks what is stored and what is warned of. Only text
 * is stored; a list of known keys adds warnings but keeps nothing out.
 */
#include "engine/host/BuildSettings.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::array<std::string_view, 2> kKnown{"moreGamesHost", "appstoreID"};

TEST(BuildSettingsTest, OnlyTextIsTakenAndEachOddEntryIsToldOfByItsKey)
{
    BuildSettings settings;
    const auto warnings = settings.overlay(
        Json::parse(R"({"moreGamesHost": "https://games.example", "appstoreID": 12345, "typoHost": "x"})"), kKnown);

    EXPECT_EQ(settings.get("moreGamesHost"), "https://games.example");
    // The number 12345 is not turned into text, so the key reads as empty.
    EXPECT_EQ(settings.get("appstoreID"), "");
    // An unknown key is stored all the same; its warning only points to a likely slip.
    EXPECT_EQ(settings.get("typoHost"), "x");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("appstoreID is left out: its value must be text"),
                                      HasSubstr("typoHost is not one that the game reads")));
}

TEST(BuildSettingsTest, WithoutKnownKeysOnlyValuesThatAreNotTextAreToldOf)
{
    BuildSettings settings;
    // One value of each JSON kind other than text: null, boolean, number, array and object.
    for (const char* value : {"null", "true", "1.5", "[\"a\"]", "{\"host\": \"a\"}"}) {
        SCOPED_TRACE(value);
        EXPECT_THAT(settings.overlay(Json::parse(std::string(R"({"anyHost": )") + value + "}")),
                    ElementsAre(HasSubstr("anyHost is left out")));
    }
    // The same settings still take the key once its value is text, so the earlier refusals leave
    // nothing behind.
    EXPECT_THAT(settings.overlay(Json::parse(R"({"anyHost": "a"})")), testing::IsEmpty());
    EXPECT_EQ(settings.get("anyHost"), "a");
}

} // namespace
} // namespace engine
