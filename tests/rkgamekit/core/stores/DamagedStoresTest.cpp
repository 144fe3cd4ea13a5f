// Each JSON store of the library and the engine, its file damaged in each way that a disk can damage it: the damage
// costs no more than the last save, and nothing is written over the damaged file.
#include "rkgamekit/core/stores/RKAsyncData.hpp"
#include "support/LibraryTest.hpp"

#include <algorithm>

namespace rk {
namespace {

using engine::Directory;

/// A store seen through its real class: a save that leaves it holding a number, and the number that it holds.
struct Store {
    const char* name;
    std::string fileName;
    std::function<void(RKLibrary& lib, int number)> save;
    std::function<int(RKLibrary& lib)> number;
};

constexpr const char* kRecordFile = "record.json";
constexpr const char* kRecordField = "count";

RKAsyncData recordOf(RKLibrary& lib)
{
    return {lib.tableToFile, lib.notifications, {.filename = kRecordFile}};
}

const Store kStores[] = {
    {"Settings", RKSettingsFile::kFileName, [](RKLibrary& lib, int number) { lib.settings.write("PlayCount", number); },
     [](RKLibrary& lib) { return lib.settings.readInt("PlayCount"); }},
    {"Credits", RKCredits::kFileName,
     [](RKLibrary& lib, int number) { lib.credits.setCredits("kCreditNoAds", number); },
     [](RKLibrary& lib) { return static_cast<int>(lib.credits.getCredits("kCreditNoAds")); }},
    {"ObservableRecord", kRecordFile,
     [](RKLibrary& lib, int number) { recordOf(lib).writeLocalDataAndSave(kRecordField, number); },
     [](RKLibrary& lib) {
         return engine::json::asInt(RKAsyncData::peekDataFile(lib.tableToFile, kRecordField, kRecordFile)).value_or(0);
     }},
    {"Reminders", engine::Reminders::kFileName,
     [](RKLibrary& lib, int number) { lib.engine.reminders.setBadge(number); },
     [](RKLibrary& lib) { return lib.engine.reminders.badge(); }},
};

struct Damage {
    const char* name;
    std::function<std::string(std::string text)> apply;
};

const Damage kDamages[] = {
    {"CutShort", [](std::string text) { return text.substr(0, text.size() - 1); }},
    {"Zeroed", [](std::string text) { return std::string(text.size(), '\0'); }},
    {"FlippedBit",
     [](std::string text) {
         text.front() ^= 1; // The opening brace: a flip in a value would still read, as nothing but the text is kept.
         return text;
     }},
    {"NoTable", [](const std::string&) { return std::string("7"); }},
};

struct Case {
    Store store;
    Damage damage;

    friend void PrintTo(const Case& row, std::ostream* out) { *out << row.store.name << row.damage.name; }
};

std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const Store& store : kStores)
        for (const Damage& damage : kDamages)
            cases.push_back({store, damage});
    return cases;
}

class DamagedStoresTest : public test::LibraryTest, public testing::WithParamInterface<Case> {
protected:
    const Store& store() const { return GetParam().store; }
    std::optional<std::string> textOf(const std::string& name) const { return onDisk.read(name, Directory::documents); }

    int linesNaming(const std::string& name) const
    {
        return static_cast<int>(std::ranges::count_if(
            console, [&](const std::string& line) { return line.find("'" + name + "'") != std::string::npos; }));
    }

    engine::Files onDisk{config.directories};
};

TEST_P(DamagedStoresTest, TheLastGoodVersionComesBackAndTheDamagedFileIsSetAsideAndTold)
{
    constexpr int kGood = 5;
    constexpr int kDamaged = 6;
    constexpr int kLater = 7;
    store().save(lib(), kGood);
    store().save(lib(), kDamaged);
    shutDown();
    const std::string damaged = GetParam().damage.apply(textOf(store().fileName).value());
    ASSERT_FALSE(onDisk.write(store().fileName, Directory::documents, damaged));
    console.clear();

    EXPECT_EQ(store().number(lib()), kGood);
    EXPECT_EQ(linesNaming(store().fileName), 1) << testing::PrintToString(console);

    store().save(lib(), kLater);
    shutDown();
    EXPECT_EQ(store().number(lib()), kLater);
    EXPECT_EQ(textOf(store().fileName + "-damaged"), damaged);
    EXPECT_EQ(linesNaming(store().fileName), 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedStoresTest, testing::ValuesIn(allCases()),
                         [](const auto& row) { return testing::PrintToString(row.param); });

} // namespace
} // namespace rk
