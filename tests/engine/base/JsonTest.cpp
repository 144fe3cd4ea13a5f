/*
 * Checks that the JSON helpers answer bad input with null or an absent value, and how they write
 * numbers and text.
 */
#include "engine/base/Json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(JsonTest, WhatIsDamagedOrOfTheWrongTypeCountsAsAbsent)
{
    // Well formed, but nested too deeply to be accepted.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1e999"), deep})
        EXPECT_TRUE(json::parse(text).is_null());

    const Json record = json::parse(R"({"off": false, "text": "7", "half": 1.5, "huge": 1e30, "whole": 7.0})");
    EXPECT_EQ(json::boolAt(record, "off"), false);
    // A whole value counts as an integer even when written 7.0; text is not converted, and 1e30 is
    // out of range.
    EXPECT_EQ(json::intAt(record, "whole"), 7);
    for (const char* key : {"off", "text", "half", "huge", "missing"})
        EXPECT_EQ(json::intAt(record, key), std::nullopt) << key;
    EXPECT_EQ(json::numberAt(Json(3), "any"), std::nullopt);
}

TEST(JsonTest, EncodesWholeNumbersWithoutAFractionAndSurvivesBadBytes)
{
    // The byte ff is not valid UTF-8 and becomes the three bytes of U+FFFD.
    EXPECT_EQ(json::encode({{"a", {2.0, 2.5}}, {"b", "\xff"}}), "{\"a\":[2,2.5],\"b\":\"\xef\xbf\xbd\"}");
}

} // namespace
} // namespace engine
