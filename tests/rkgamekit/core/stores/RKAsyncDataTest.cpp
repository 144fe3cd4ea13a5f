/*
 * Checks when a record posts its fields as notifications and when it writes them to its file. The
 * fixture registers a listener for a path and notes each post as "field=value", so a test compares
 * the whole sequence. Writing, clearing and restoring change the data in memory and post; the file
 * follows when a call asks for it.
 */
#include "rkgamekit/core/stores/RKAsyncData.hpp"

#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct RKAsyncDataTest : test::LibraryTest {
    RKAsyncData record(AsyncDataConfig recordConfig = {})
    {
        return {lib().tableToFile, lib().notifications, std::move(recordConfig)};
    }

    void listenTo(std::vector<std::string> path)
    {
        lib().notifications.registerListener(
            DataNotification{std::move(path)}, listener,
            [this](const Json& value, const std::string& field) { posts.push_back(field + "=" + value.dump()); });
    }

    std::vector<std::string> takePosts() { return std::exchange(posts, {}); }

    engine::Tracked listener;
    std::vector<std::string> posts;
};

TEST_F(RKAsyncDataTest, AFieldPostsWhenItChangesAndATableAlwaysDoes)
{
    RKAsyncData data = record();
    listenTo({"a"});

    // Null for an absent field changes nothing, and 1.0 equals 1, so neither posts. The second [2]
    // posts although it is equal, because it is a table. The last null posts and removes the
    // field, which leaves an empty object.
    for (const Json& value : {Json(), Json(1), Json(1.0), Json(false), Json{2}, Json{2}, Json()})
        data.writeLocalData("a", value);

    EXPECT_THAT(posts, ElementsAre("a=1", "a=false", "a=[2]", "a=[2]", "a=null"));
    EXPECT_EQ(data.getLocalData(), Json::object());
}

TEST_F(RKAsyncDataTest, StaticFieldsPostOnlyTheirOwnPathsUnderThePrefix)
{
    // An empty path means the field's own name, so "own" posts under service, own. "moved" posts
    // under its given path and not under its name, and "unknown" has no entry and stays silent.
    RKAsyncData data = record({.dataNotifications = {{"own", {}}, {"moved", {"deep", "er"}}},
                               .notificationsPrefix = {"service"},
                               .staticFields = true});
    for (const auto& path : std::vector<std::vector<std::string>>{
             {"service", "own"}, {"service", "deep", "er"}, {"service", "moved"}, {"service", "unknown"}})
        listenTo(path);

    for (const char* field : {"own", "moved", "unknown"})
        data.writeLocalData(field, 1);

    EXPECT_THAT(posts, ElementsAre("own=1", "moved=1"));
}

TEST_F(RKAsyncDataTest, ClearingPostsEveryKnownFieldUnlessAbsentValuesAreSilent)
{
    listenTo({"p"});
    for (const bool shouldNotifyNils : {true, false}) {
        RKAsyncData data = record(
            {.dataNotifications = {{"told", {}}}, .notificationsPrefix = {"p"}, .shouldNotifyNils = shouldNotifyNils});
        data.writeLocalData("met", 1);
        // Drops the post of the write itself, so that what remains comes from clearing.
        takePosts();

        data.clearLocalData();

        // A field is known by being configured ("told") or by having been written ("met"), and the
        // listener on the prefix hears both.
        if (shouldNotifyNils)
            EXPECT_THAT(posts, UnorderedElementsAre("told=null", "met=null"));
        else
            EXPECT_THAT(posts, IsEmpty());
    }
}

TEST_F(RKAsyncDataTest, TheFileChangesOnlyWhenAskedAndRestoringPostsWhatItHolds)
{
    const auto file = [this] { return RKAsyncData::peekDataFile(lib().tableToFile); };
    RKAsyncData data = record();
    EXPECT_EQ(file(), Json::object());

    data.writeLocalDataAndSave("a", 1);
    // Kept in memory alone until hibernateData saves it below.
    data.writeLocalData("b", 2);
    EXPECT_EQ(file(), Json({{"a", 1}}));

    data.hibernateData();
    EXPECT_EQ(data.getLocalData(), Json::object());
    EXPECT_EQ(RKAsyncData::peekDataFile(lib().tableToFile, "b"), 2);

    listenTo({"b"});
    data.restoreLocalData();
    // Restoring clears the known field first, which posts null, and then posts the value from the
    // file.
    EXPECT_THAT(takePosts(), ElementsAre("b=null", "b=2"));

    data.clearLocalDataAndSave();
    EXPECT_EQ(file(), Json::object());
}

} // namespace
} // namespace rk
