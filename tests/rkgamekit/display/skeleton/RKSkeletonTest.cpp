/*
 * Runs skeletons against JSON files and a sheet that the fixture's constructor puts into the
 * resources directory. A test alters `hero` first, then calls started(), which passes it to a new
 * skeleton on the stage, and plays animations by name. Time passes through wait(), or through
 * update() where the skeleton has no game object. Results are read from the arm picture: its sheet
 * frame, fill colour and x on the screen. The data is four times as large as the screen units, so
 * 40 by 20 becomes 10 by 5 and a position of -200 becomes -50.
 */
#include "rkgamekit/display/skeleton/RKSkeleton.hpp"

#include "engine/base/Error.hpp"
#include "engine/display/Image.hpp"
#include "support/PictureResourcesTest.hpp"

#include <fstream>

namespace test {
namespace {

using namespace rk;
using engine::Color;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Notification<> kPause{"pause"};
constexpr Notification<> kResume{"resume"};
constexpr Color kRed{1, 0, 0, 1};
// These must equal the frameIndex entries of kHeroSheet, arm 1 and claw 2. A test tells by them
// which attachment the slot shows.
constexpr int kArmFrame = 1;
constexpr int kClawFrame = 2;

// The swim moves the arm by a unit every 100 ms.
constexpr const char* kHero = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "arm", "bone": "root", "attachment": "hero/arm"}],
  "skins": {"default": {"arm": {"hero/arm": {"width": 40, "height": 20}}},
            "crab": {"arm": {"hero/arm": {"image": "hero/claw"}}}},
  "animations": {
    "swim": {"timelines": [{"bone": "root", "property": "position",
                            "keys": [{"time": 0, "value": [0, 0]}, {"time": 10, "value": [400, 0]}]}]},
    "red": {"timelines": [{"slot": "arm", "property": "color", "keys": [{"time": 0, "value": [1, 0, 0, 1]}]}]},
    "wrong": {"duration": 0.5, "events": [{"time": 0.1, "name": "ouch"}],
              "timelines": [{"bone": "root", "property": "position", "keys": [{"time": 0, "value": [-200, 0]}]}]}
  }})";

constexpr const char* kHeroSheet = R"({
  "sheet": {"frames": [{"x": 0, "y": 0, "width": 4, "height": 1}, {"x": 4, "y": 0, "width": 4, "height": 1}],
            "sheetContentWidth": 8, "sheetContentHeight": 1},
  "frameIndex": {"arm": 1, "claw": 2}})";

class RKSkeletonTest : public PictureResourcesTest {
protected:
    RKSkeletonTest()
    {
        addPicture("art/Hero-sheet.png", 8);
        write("art/Hero-sheet.json", kHeroSheet);
        write("art/hero.json", kHero);
    }

    // Replaces what the file held before. The stream is a temporary, so the text is flushed and
    // the file closed when the statement ends, and a skeleton started next reads it whole.
    void write(const char* path, const char* text) { std::ofstream(config.directories.resources / path) << text; }

    // The stage owns the skeleton, so the reference is good until the skeleton is removed. Since
    // `hero` is read here, a test has to change it before this call.
    RKSkeleton& started()
    {
        auto& skeleton = stage().add<RKSkeleton>(lib().skeletons, hero);
        skeleton.gameObject_start();
        return skeleton;
    }

    /// The picture that the arm's slot made last.
    static engine::Image& arm(RKSkeleton& skeleton)
    {
        // The slot's group is the skeleton's first child and its newest picture is the last child
        // of that. A cast to a reference throws std::bad_cast if either is of another type, so a
        // wrong structure fails the test at once.
        return dynamic_cast<engine::Image&>(*dynamic_cast<engine::Group&>(skeleton.child(0)).children().back());
    }

    static double armX(RKSkeleton& skeleton) { return arm(skeleton).localToContent({}).x; }

    // The zIndex lists the state that wins first: "wrong" covers "movement" where both set the
    // same property, while "color" touches another property and shows together with either.
    SkeletonConfig hero{.json = "art/hero.json",
                        .baseImageSheetFolder = "art/",
                        .baseSheetInfoPath = "art.",
                        .animationStates = {{"wrong", {.animations = {"wrong"}}},
                                            {"color", {.animations = {"red"}}},
                                            {"movement", {.animations = {"swim"}}}},
                        .zIndex = {"wrong", "color", "movement"},
                        .gameObject = GameObjectConfig{.notifications = {.pause = kPause, .resume = kResume}}};
};

// No wait() comes before the checks, so the pose and the tint must have been applied by the calls
// themselves and not by a frame.
TEST_F(RKSkeletonTest, IsPosedAndTintedBeforeItsFirstFrame)
{
    RKSkeleton& skeleton = started();
    skeleton.setAnimationByName("red", false);

    EXPECT_EQ(arm(skeleton).sheetFrame(), kArmFrame);
    EXPECT_EQ(arm(skeleton).size(), (engine::Size{10, 5}));
    EXPECT_EQ(arm(skeleton).fillColor(), kRed);
}

TEST_F(RKSkeletonTest, ComplaintCoversTheSwimOnlyWhileItRunsAndTheColourStays)
{
    RKSkeleton& skeleton = started();
    skeleton.setAnimationByName("red", false);
    skeleton.setAnimationByName("swim", true);
    wait(kFrame);

    skeleton.setAnimationByName("wrong", false);
    wait(400);
    // 400 ms lie within the 0.5 s of "wrong", so its -200, a quarter of which is -50, hides the
    // swim.
    EXPECT_NEAR(armX(skeleton), -50, 0.01);
    wait(600);

    // The swim went on underneath: 400 + 600 ms at a unit per 100 ms give 10. Had it been held
    // while covered, the arm would be further back.
    EXPECT_NEAR(armX(skeleton), 10, 0.01);
    EXPECT_EQ(arm(skeleton).fillColor(), kRed);
    EXPECT_FALSE(skeleton.getCurrentAnimationData("wrong"));
    EXPECT_EQ(skeleton.getCurrentAnimationData("movement")->animation->name, "swim");
}

// With "movement" left out of the order it is put in front of the listed states. The swim at time
// 0 holds the arm at 0, where "wrong" would have put it at -50.
TEST_F(RKSkeletonTest, StateAbsentFromTheOrderWins)
{
    hero.zIndex = {"wrong", "color"};
    RKSkeleton& skeleton = started();
    skeleton.setAnimationByName("swim", true);
    skeleton.setAnimationByName("wrong", false);

    EXPECT_THAT(skeleton.stateOrder(), ElementsAre("movement", "wrong", "color"));
    EXPECT_NEAR(armX(skeleton), 0, 0.01);
}

// "wrong" and "movement" are both absent; by name "wrong" comes last, so it stands first, and the
// listed "color" stays behind both.
TEST_F(RKSkeletonTest, StatesAbsentFromTheOrderWinTheLastByNameFirst)
{
    hero.zIndex = {"color"};

    EXPECT_THAT(started().stateOrder(), ElementsAre("wrong", "movement", "color"));
}

TEST_F(RKSkeletonTest, PauseIsNotPlayedBack)
{
    int frames = 0;
    hero.enterFrameCallback = [&](auto&&...) { ++frames; };
    RKSkeleton& skeleton = started();
    skeleton.setAnimationByName("swim", true);
    // The additional kFrame is for the first frame after a start or a resume, which moves nothing:
    // the two waits give 500 + 500 ms of swim and thus 10 units.
    wait(kFrame + 500);

    lib().notifications.notify(kPause);
    wait(2000);
    lib().notifications.notify(kResume);
    wait(kFrame + 500);

    EXPECT_NEAR(armX(skeleton), 10, 0.01);
    // Both waits of kFrame + 500 run 31 frames. The 2000 ms of pause add none, neither while they
    // last nor after the resume.
    EXPECT_EQ(frames, 62);
}

TEST_F(RKSkeletonTest, CallbacksGetTheSkeletonAndRemovalStopsIt)
{
    std::vector<std::string> heard;
    hero.gameObject->callbacks.onStop = [&] { heard.emplace_back("stop"); };
    hero.animationStates["wrong"] = {
        .animations = {"wrong"},
        .onStart = [&](auto&, auto& entry, int) { heard.push_back(entry.animation->name); },
        .onEnd = [&](auto&&...) { heard.emplace_back("end"); },
        .onComplete = [&](RKSkeleton& skeleton, auto&&...) { skeleton.removeSelf(); },
        .onEvent = [&](auto&, auto&, int, auto& event) { heard.push_back(event.name); }};

    // The animation loops, and would send "ouch" again in its second round. onComplete removes the
    // skeleton at the end of the first, so the event is heard once and the removal brings "end"
    // and then "stop". The returned reference is not kept, because the skeleton is gone before
    // wait() returns.
    started().setAnimationByName("wrong", true);
    wait(2000);

    EXPECT_THAT(heard, ElementsAre("wrong", "ouch", "end", "stop"));
}

TEST_F(RKSkeletonTest, WithoutAGameObjectItsOwnerMovesItThroughQueueAndMix)
{
    hero.gameObject.reset();
    // Both animations belong to one state, so that the second can be queued behind the first and
    // mixed with it.
    hero.animationStates = {{"all", {.animations = {"wrong", "swim"}}}};
    hero.mixes = {{"wrong", {{"swim", 0.2}}}};
    hero.namesFromDataPath = [](auto&) { return AttachmentNames{.imageName = "claw", .sheetName = "Hero-sheet"}; };
    RKSkeleton& skeleton = started();
    skeleton.setAnimationByName("wrong", false);
    skeleton.addAnimationByName("swim", true);
    wait(1000);
    // Without a game object the passing frames do not reach the skeleton; a second of waiting
    // leaves it without any width.
    EXPECT_EQ(skeleton.contentWidth(), 0);

    skeleton.update(0.4);

    // The queued swim begins a mix length before the end of "wrong", at 0.5 - 0.2 = 0.3 s. At 0.4
    // s it has run 0.1 s, which is 1 unit, and the mix of 0.2 s is half done, so the arm is midway
    // between -50 and 1.
    EXPECT_NEAR(armX(skeleton), (-50 + 1) / 2.0, 0.01);
    EXPECT_EQ(arm(skeleton).sheetFrame(), kClawFrame);
}

TEST_F(RKSkeletonTest, NewSkinShowsInTheSetupPose)
{
    RKSkeleton& skeleton = started();
    skeleton.setAnimationByName("wrong", false);
    // Long enough for the 0.5 s of "wrong" to run out, so the arm must be back from -50 when the
    // skin changes.
    wait(1000);

    skeleton.changeSkin("crab");

    EXPECT_EQ(arm(skeleton).sheetFrame(), kClawFrame);
    EXPECT_EQ(armX(skeleton), 0);
}

TEST_F(RKSkeletonTest, FileIsSharedWhileInUseAndADamagedOneOnlyWarns)
{
    const RKSkeleton& first = started();
    write("art/hero.json", R"({"bones": [)");
    // The file is already damaged, but the first skeleton is still on the stage and its data is
    // handed out again without reading.
    EXPECT_EQ(started().data(), first.data());
    // `first` must not be used after this line. With both skeletons gone the data is no longer in
    // use, and the next start reads the damaged file.
    stage().removeChildren();
    wait(kFrame);

    RKSkeleton& empty = started();
    empty.setAnimationByName("swim", true);
    wait(100);

    EXPECT_THAT(console, Contains(HasSubstr("there is no skeleton in art/hero.json")));
    EXPECT_THAT(console, Contains(HasSubstr("has no swim")));
    // "swim" belongs to a configured state and is merely missing from the data, which gives a
    // warning. "dance" belongs to no state at all, and that is an error.
    EXPECT_THROW(empty.setAnimationByName("dance", true), engine::Error);
}

} // namespace
} // namespace test
