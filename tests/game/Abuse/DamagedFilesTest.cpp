// Every file that the game keeps is damaged in each of a number of ways.
#include "game/Abuse/AbuseTest.hpp"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using engine::Directory;
using engine::Json;

// One way to spoil a file: apply gets the file's whole text and returns what is written in its
// place. The name becomes part of the test's name.
struct Damage {
    const char* name;
    std::function<std::string(const std::string& text)> apply;
};

// A negative depth gets further from 0 with each step down, so it never picks a level and only the
// leaves are replaced.
constexpr int kLeaves = -1;

// With {"a": {"b": 1}} and the replacement "text", depth 1 gives {"a": "text"} and kLeaves gives
// {"a": {"b": "text"}}. Parts that end above the wanted depth stay as they are, and so do empty
// lists and objects under kLeaves.
void replace(Json& value, int depth, const Json& replacement)
{
    if (depth == 0 || (depth < 0 && !value.is_structured()))
        value = replacement;
    else if (value.is_structured())
        for (Json& part : value)
            replace(part, depth - 1, replacement);
}

/// Valid JSON still, but with the replacement for all that lies at a depth, or for all leaves.
Damage retyped(const char* name, int depth, const Json& replacement)
{
    // Captures by copy, because the replacement is often a temporary and the function lives on in
    // kDamages. Json::parse throws on text that isn't JSON, so this damage needs a file that was
    // whole before.
    return {name, [=](const std::string& text) {
                Json value = Json::parse(text);
                replace(value, depth, replacement);
                return value.dump();
            }};
}

std::string randomBytes(const std::string& text)
{
    // Seeded with the text's length, so that a failure comes back with the same bytes when the
    // same file is damaged again.
    engine::Random random(text.size());
    std::string bytes(4096, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.between(0, 255)); });
    return bytes;
}

// The brackets balance, so the text is valid JSON and only its depth strains a reader, above all
// one that calls itself for each list.
std::string nestedLists(const std::string&)
{
    constexpr int kDepth = 200'000;
    return R"({"PlayCount":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
}

// In Json's braces, a list of pairs that begin with a text becomes an object: {{"key", true}} is
// {"key": true}, while {"a", "b"} stays a list.
const Damage kDamages[] = {
    {"Empty", [](const std::string&) { return ""; }},
    {"CutOff", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"RandomBytes", randomBytes},
    {"NestedWithoutEnd", nestedLists},
    retyped("OneNumber", 0, 7),
    retyped("OneList", 0, {1, "two", nullptr}),
    retyped("TextsForEntries", 1, "text"),
    retyped("ListsForEntries", 1, {1, 2}),
    retyped("NumbersInEntries", 2, 3),
    retyped("ListsDeepInEntries", 3, {"a", "b"}),
    retyped("TextsForValues", kLeaves, "%s%n"),
    retyped("ObjectsForValues", kLeaves, {{"key", true}}),
    retyped("NullsForValues", kLeaves, nullptr),
    retyped("NegativeValues", kLeaves, std::numeric_limits<int>::min()),
    retyped("LargestValues", kLeaves, std::numeric_limits<int>::max()),
    retyped("HugeValues", kLeaves, 1e300),
};

class DamagedFilesTest : public test::AbuseTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFilesTest, GameStartsPlaysAndSavesAgain)
{
    // A first, healthy run, so that there are real files to damage.
    winFirstLevel();
    engine().sendSystemEvent(engine::SystemEvent::exit);
    shutDown();

    // Some files are written only after a purchase, an offer or a login.
    std::set<std::string> names{"RKCreditsFile.json", "RKProductsFile.json", "RKPromo.json", "rkfbservice.json"};
    for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
        names.insert(entry.path().filename());
    // Without this check a first run that saved nothing would leave just the four names above, and
    // the test would prove little.
    ASSERT_THAT(names, testing::IsSupersetOf({rk::RKSettingsFile::kFileName, "Reminders.json"}));

    engine::Files files(config.directories);
    for (const std::string& name : names) {
        // A file that isn't there yet starts from two levels of JSON, which gives the damages at
        // depths 1 and 2 and at the leaves something to replace.
        const std::string text = files.read(name, Directory::documents).value_or(R"({"entry":{"count":1}})");
        // The "-new" file beside each one gets the same damage, so no whole copy is left to start
        // from.
        for (const std::string& file : {name, name + "-new"})
            ASSERT_FALSE(files.write(file, Directory::documents, GetParam().apply(text)));
    }

    winFirstLevel();
    shutDown();
    // Read after a shutdown, so the stars come from what the second run saved over the damaged
    // files.
    EXPECT_EQ(level(1, 1).stars(), 3);
}

INSTANTIATE_TEST_SUITE_P(Abuse, DamagedFilesTest, testing::ValuesIn(kDamages), test::kByName);

} // namespace
} // namespace game
