/*
 * Checks seeding, key numbering, time stamps, small helpers and file copying. The config is read
 * when lib() builds the library, so a test fills it first and calls shutDown before it builds
 * another one. The copy tests need only the engine: they write through its files, make chosen
 * steps fail, and read both the returned result and the console.
 */
#include "rkgamekit/core/util/RKUtil.hpp"

#include "rkgamekit/core/util/FileHelpers.hpp"
#include "support/LibraryTest.hpp"
#include "support/ScopedVariable.hpp"

namespace rk {
namespace {

using engine::Directory;
using engine::FileStep;
using RKUtilTest = test::LibraryTest;

TEST_F(RKUtilTest, ChanceIsSeededFromTheClockUnlessTheHostFixesIt)
{
    config.wallTime = 1'700'000'123.5;
    lib();
    // With a seed in the config the first draw is simply that of a generator with the same seed.
    EXPECT_EQ(engine().random.uniform(), engine::Random(*config.seed).uniform());

    shutDown();
    config.seed.reset();
    lib();
    // Without one the seed comes from the wall clock set above, and five draws have been used up
    // before the test makes its own.
    engine::Random expected(5321);
    for (int i = 0; i < 5; ++i)
        expected.uniform();
    EXPECT_EQ(engine().random.uniform(), expected.uniform());
}

TEST_F(RKUtilTest, KeysCountWithinTheirGroupOrReadAsWordsWhenDebugging)
{
    RKUtil& util = lib().util;
    const Key states = util.newKeyGroup("states");
    const Key inputs = util.newKeyGroup("inputs");
    EXPECT_EQ(util.newKey("idle", states), Key(1));
    EXPECT_EQ(util.newKey("busy", states), Key(2));
    EXPECT_EQ(util.newKey("go", inputs), Key(1));
    // A key without a group has a count of its own, unaffected by the keys already given out in
    // the groups.
    EXPECT_EQ(util.newKey("loose"), Key(1));

    RKUtil debugging(engine(), {.debug = true});
    EXPECT_EQ(debugging.newKey("idle", debugging.newKeyGroup("states")), Key("idle"));
}

TEST_F(RKUtilTest, ATimeStampHonoursItsOffset)
{
    // In a TZ value the sign is reversed: EAST-3 is three hours ahead of UTC. A stamp without an
    // offset is read as local time, so 15:00 is noon in UTC.
    const test::ScopedVariable zone("TZ", "EAST-3");
    constexpr double kNoon = 1'398'945'600;
    // 14:30 minus 2:30 and 7:00 plus 5:00 are both noon. The fraction of a second is dropped, and
    // a one-digit month, a small t and an offset without a colon are accepted.
    for (const char* text :
         {"2014-05-01T12:00:00Z", "2014-05-01T14:30:00.75+02:30", "2014-5-1t07:00:00-0500", "2014-05-01T15:00:00"})
        EXPECT_EQ(makeTimeStamp(text), kNoon) << text;
    // A missing time, missing seconds, an incomplete offset or a year that is too long give no
    // result.
    for (const char* text :
         {"", "2014-05-01", "2014-05-01T12:00Z", "2014-05-01T12:00:00+2", "99999999999-05-01T1:1:1Z"})
        EXPECT_FALSE(makeTimeStamp(text)) << text;
}

TEST_F(RKUtilTest, SmallHelpers)
{
    EXPECT_EQ(minElement({3, -1, 2}), -1);
    // The search starts from 10000, so a larger minimum is not reported and an empty list gives
    // 10000.
    EXPECT_EQ(minElement({20000}), 10000);
    EXPECT_EQ(minElement({}), 10000);
    // The bound value comes first: 5 - 3, not 3 - 5.
    EXPECT_EQ(bind(std::minus(), 5)(3), 2);
    EXPECT_EQ(kfIdentity(1, kfIdentity('a')), std::tuple(1, 'a'));
    EXPECT_EQ(isDisplayObject(stage().add<engine::Group>()), &stage());
    EXPECT_EQ(isDisplayObject(engine::Tracked()), nullptr);

    struct Shape {
        int radius;
        int filter;
    };
    EXPECT_THAT(setCollisionFilterForShapes(7, std::vector<Shape>{{1, 0}, {2, 0}}),
                testing::ElementsAre(testing::FieldsAre(1, 7), testing::FieldsAre(2, 7)));
}

struct CopyFileTest : test::EngineTest {
    engine::Files& files = engine().files;
    // The length is spelled out because the text contains a zero byte, at which a plain literal
    // would end. The line ending would reveal a copy made in text mode.
    const std::string bytes{"a\0\r\n", 4};

    CopyResult copy(bool overwrite) { return copyFile(files, engine().console, {"source"}, {"target"}, overwrite); }
};

TEST_F(CopyFileTest, ATargetIsReplacedOnlyWhenAsked)
{
    EXPECT_EQ(copy(true), CopyResult::noSource);
    EXPECT_FALSE(doesFileExist(files, {"target"}));

    files.write("source", Directory::documents, bytes);
    // Longer than the source, so leftovers would show if the target were not cut down when it is
    // replaced.
    files.write("target", Directory::documents, "a longer text");
    EXPECT_TRUE(doesFileExist(files, {"target"}));
    EXPECT_EQ(copy(false), CopyResult::targetExists);
    EXPECT_EQ(files.read("target", Directory::documents), "a longer text");

    EXPECT_EQ(copy(true), CopyResult::copied);
    EXPECT_EQ(files.read("target", Directory::documents), bytes);
}

TEST_F(CopyFileTest, EachFailureIsNamed)
{
    files.write("source", Directory::documents, bytes);
    const std::tuple<FileStep, const char*, const char*> failures[] = {
        {FileStep::read, "source", "read error!"},
        {FileStep::open, "target", "writeFileName open error!"},
        {FileStep::write, "target", "write error!"}};
    for (const auto& [failing, name, message] : failures) {
        // The names from the loop are copied into the callback, since it is stored and outlives
        // the statement. Matching the file name as well as the step lets the source open while the
        // target fails.
        files.beforeStep = [failing = failing, name = name](FileStep step, const std::filesystem::path& path) {
            return step == failing && path.filename() == name ? make_error_code(std::errc::io_error)
                                                              : std::error_code();
        };
        // Each round expects exactly one message, so the previous one has to go.
        console.clear();
        EXPECT_EQ(copy(true), CopyResult::failed);
        EXPECT_THAT(console, testing::ElementsAre(message));
    }
}

} // namespace
} // namespace rk
