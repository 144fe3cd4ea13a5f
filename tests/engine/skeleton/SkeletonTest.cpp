/*
 * Poses a small skeleton from JSON and checks bones, pictures and callbacks over time. Time goes
 * into the animation state, which writes the pose, from which the skeleton then places its
 * pictures; run does these steps in that order. The skeleton asks createImage for pictures, and
 * the tests keep plain pointers to them by image name while the display tree owns them. Callbacks
 * are noted as text, so their order can be compared too.
 */
#include "engine/skeleton/Skeleton.hpp"

#include "engine/display/Rect.hpp"
#include "engine/skeleton/AnimationState.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <tuple>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kClose = 1e-6;

// Lengths here are halved on loading: the arm sits at 20, and the open hand 10 further on with a
// size of 8 x 4. Animations without a duration last until their last key or event, so turn and
// grab take a second and blue none, while hold has to state its second. The events of turn are out
// of order on purpose of the checks below.
constexpr const char* kPuppet = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 40}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "open", "color": [1, 0, 0, 1]}],
  "skins": {"default": {"hand": {"open": {"x": 20, "width": 16, "height": 8}, "fist": {}}},
            "gloves": {"hand": {"open": {"image": "glove"}}}},
  "animations": {
    "turn": {"timelines": [{"bone": "arm", "property": "rotation",
                            "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 100}]}],
             "events": [{"time": 0.75, "name": "late"}, {"time": 0, "name": "early", "number": 3, "text": "go"}]},
    "hold": {"duration": 1, "timelines": [{"bone": "arm", "property": "rotation", "keys": [{"time": 0, "value": -20}]}]},
    "blue": {"timelines": [{"slot": "hand", "property": "color", "keys": [{"time": 0, "value": [0, 0, 1, 1]}]}]},
    "grab": {"timelines": [
      {"slot": "hand", "property": "attachment", "keys": [{"time": 0.5, "value": "fist"}, {"time": 1, "value": null}]},
      {"bone": "arm", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [8, 4]}]},
      {"bone": "root", "property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 1, "value": [3, 1]}]}]}
  }})";

/// A skeleton at half its size, with rectangles for pictures.
struct Puppet {
    explicit Puppet(const Json& file = json::parse(kPuppet))
        : mixes(std::make_shared<const SkeletonData>(SkeletonData::from(file, 0.5)))
    {
        skeleton.createImage = [this](const Attachment& attachment) {
            auto picture = std::make_unique<Rect>(Size{2, 2});
            // Each image may be asked for only once, so a picture that comes back into view has to
            // be the one made before.
            EXPECT_TRUE(pictures.emplace(attachment.image, picture.get()).second);
            return picture;
        };
    }

    void run(double seconds)
    {
        // Applying before updating would show the state of the last frame, and without the last
        // call the pictures would not follow the new pose. run(0) shows a changed pose without
        // letting time pass.
        state.update(seconds);
        state.apply(skeleton.pose);
        skeleton.updateWorldTransform();
    }

    // Comes first because the state and the skeleton below are both initialised from it.
    AnimationStateData mixes;
    AnimationState state{mixes};
    Skeleton skeleton{mixes.skeletonData};
    std::map<std::string, Rect*> pictures;
};

class SkeletonTest : public testing::Test, protected Puppet {
protected:
    SkeletonTest()
    {
        const auto noteAs = [this](const char* what) {
            return [this, what](const TrackEntry& entry, int track) {
                heard.push_back(fmt::format("{} {} {}", what, entry.animation->name, track));
            };
        };
        state.callbacks = {
            .onStart = noteAs("start"),
            .onEnd = noteAs("end"),
            .onComplete = [this](auto&, int, int count) { heard.push_back(fmt::format("complete {}", count)); },
            .onEvent =
                [this](auto&, int, const AnimationEvent& event) {
                    // Number and text follow each other without a blank: "early 3go", and "late 0"
                    // for an event that has neither.
                    heard.push_back(fmt::format("{} {}{}", event.name, event.number, event.text));
                }};
    }

    // The arm's own rotation in the pose, before its parent has any effect.
    double rotation() const { return skeleton.pose.bones[1].rotation; }

    std::vector<std::string> showing() const
    {
        std::vector<std::string> names;
        // The map is sorted, so the names come in alphabetical order.
        for (const auto& [name, picture] : pictures)
            if (picture->isVisible)
                names.push_back(name);
        return names;
    }

    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, PicturesFollowTheirBonesEvenIntoAShear)
{
    run(0);
    EXPECT_EQ(pictures.at("open")->contentBounds(), Bounds::around({30, 0}, {8, 4}));
    EXPECT_EQ(pictures.at("open")->fillColor(), (Color{1, 0, 0, 1}));

    // Stretching the parent of a turned bone slants the picture, which position, rotation and
    // scale alone cannot express. The corner lies at 14, 2 in the arm. Turned by 45 degrees that
    // is 8.49, 11.31; the arm's 20 is added and x doubled: 56.97, 11.31.
    skeleton.pose.bones[0].scale = {2, 1};
    skeleton.pose.bones[1].rotation = 45;
    run(0);

    const Point corner = pictures.at("open")->localToContent({4, 2});
    EXPECT_NEAR(corner.x, 2 * (20 + (14 - 2) * std::sqrt(0.5)), kClose);
    EXPECT_NEAR(corner.y, (14 + 2) * std::sqrt(0.5), kClose);
}

TEST_F(SkeletonTest, KeysMovePositionScaleAndAttachment)
{
    state.setAnimationByName(0, "grab", false);
    run(0.25);
    EXPECT_THAT(showing(), ElementsAre("open"));

    run(0.25);
    EXPECT_THAT(showing(), ElementsAre("fist"));
    // Halfway through, the arm has moved by half of 8, 4 at half size, which is 2, 1, and the root
    // is stretched to 2. The fist has no offset of its own, so it lies at 2 x 22 = 44.
    EXPECT_NEAR(pictures.at("fist")->localToContent({}).x, 2 * (20 + 2), kClose);
    EXPECT_NEAR(pictures.at("fist")->localToContent({}).y, 1, kClose);

    run(0.5);
    EXPECT_THAT(showing(), IsEmpty());
    // The one-shot is over and no longer writes to the pose. Otherwise the next run would hide the
    // hand again.
    skeleton.setToSetupPose();
    run(0);
    EXPECT_THAT(showing(), ElementsAre("open"));
}

TEST_F(SkeletonTest, SkinReplacesWhatItHasAndBorrowsTheRest)
{
    run(0);
    // An unknown skin is refused by the return value, not by an exception.
    EXPECT_FALSE(skeleton.setSkin("mittens"));
    EXPECT_TRUE(skeleton.setSkin("gloves"));
    run(0);
    EXPECT_THAT(showing(), ElementsAre("glove"));

    state.setAnimationByName(0, "grab", false);
    run(0.5);
    // Only the default skin has a fist, so the gloves have to fall back on it.
    EXPECT_THAT(showing(), ElementsAre("fist"));
}

TEST_F(SkeletonTest, APictureTakenOutOfTheSkeletonIsTintedOnlyWhileAnotherGroupHoldsIt)
{
    constexpr Color kRed{1, 0, 0, 1};
    constexpr Color kBlue{0, 0, 1, 1};
    // Blue is expected where another group has adopted the picture or its slot, and the original
    // red where something was merely removed.
    const std::vector<std::tuple<std::string, std::function<void(Puppet&, Group&)>, Color>> cases{
        {"picture removed", [](Puppet& puppet, Group&) { puppet.pictures.at("open")->removeSelf(); }, kRed},
        {"picture taken", [](Puppet& puppet, Group& other) { other.adopt(*puppet.pictures.at("open")); }, kBlue},
        {"slot removed", [](Puppet& puppet, Group&) { puppet.skeleton.child(0).removeSelf(); }, kRed},
        {"slot taken", [](Puppet& puppet, Group& other) { other.adopt(puppet.skeleton.child(0)); }, kBlue},
        {"skeleton removed", [](Puppet& puppet, Group&) { puppet.skeleton.removeSelf(); }, kRed}};

    for (const auto& [name, takeOut, color] : cases) {
        Puppet puppet;
        auto other = std::make_unique<Group>();
        puppet.run(0);
        const Rect& picture = *puppet.pictures.at("open");
        takeOut(puppet, *other);

        puppet.state.setAnimationByName(0, "blue", false);
        puppet.run(0);
        EXPECT_EQ(picture.fillColor(), color) << name;

        // What the other group took goes with it, and the skeleton must not reach for it.
        other.reset();
        puppet.run(0);
    }
}

TEST_F(SkeletonTest, EasesShapeTheWayBetweenKeys)
{
    // Values of a turn from 0 to 100 after a third of its time. The curves follow the sine: in is
    // 1 - cos(30°) = 0.134, out is sin(30°) = 0.5, and smooth is (1 - cos(60°)) / 2 = 0.25. Step
    // holds the first value until the next key.
    const std::map<std::string, double> atAThird{
        {"linear", 33.33}, {"smooth", 25}, {"in", 13.40}, {"out", 50}, {"step", 0}};
    for (const auto& [ease, expected] : atAThird) {
        Json file = json::parse(kPuppet);
        // The ease belongs to the key at which the way begins.
        file["animations"]["turn"]["timelines"][0]["keys"][0]["ease"] = ease;
        Puppet puppet(file);
        puppet.state.setAnimationByName(0, "turn", false);
        puppet.run(1.0 / 3);
        EXPECT_NEAR(puppet.skeleton.pose.bones[1].rotation, expected, 0.01) << ease;
    }
}

TEST(SkeletonKeysTest, ASearchFromWhereTheLastEndedFindsTheKeysThatAWholeSearchFinds)
{
    // Uneven times, two keys at one time, and values that tell every pair of keys apart.
    const Json file = json::parse(R"({"bones": [{"name": "root"}], "animations": {"wave": {"timelines": [
      {"bone": "root", "property": "rotation", "keys": [{"time": 0.1, "value": 1}, {"time": 0.2, "value": 2},
        {"time": 0.25, "value": 4}, {"time": 0.5, "value": 8}, {"time": 0.5, "value": 16}, {"time": 0.6, "value": 32},
        {"time": 0.9, "value": 64}, {"time": 1.5, "value": 128}, {"time": 1.6, "value": 256}]},
      {"bone": "root", "property": "position", "keys": [{"time": 0.3, "value": [5, 7]}]}]}}})");
    const SkeletonData data = SkeletonData::from(file, 1);
    const Animation& wave = *data.findAnimation("wave");
    const std::vector<std::pair<const char*, std::vector<double>>> runs{
        {"by frames", {0, 0.016, 0.032, 0.1, 0.116, 0.2, 0.25, 0.26, 0.3, 0.49, 0.5, 0.51, 0.6, 0.61}},
        {"past several keys at once", {0.15, 0.55, 1.55, 2}},
        {"back to the start of a loop", {0.95, 1.58, 0.05, 0.12, 0.22, 1.59, 0.5}},
        {"standing still", {0.5, 0.5, 0.5}},
        {"back by a little", {0.6, 0.55, 0.5, 0.45, 0.2, 0.1, 0}},
    };
    for (const auto& [run, times] : runs) {
        // One place per timeline, kept through all times of a run, so each search starts where the
        // previous one ended.
        std::vector<KeyPlace> places(wave.timelines.size());
        for (const double time : times) {
            // New poses for every time: a value left from the time before could hide that nothing
            // was written.
            Pose whole{.bones = {Placement{}}};
            Pose fromLast = whole;
            wave.apply(whole, time);
            wave.apply(fromLast, time, 1, places);
            // Compared exactly, since the same pair of keys must give the very same number.
            EXPECT_EQ(fromLast.bones[0].rotation, whole.bones[0].rotation) << run << " at " << time;
            EXPECT_EQ(fromLast.bones[0].position, whole.bones[0].position) << run << " at " << time;
        }
    }
}

TEST_F(SkeletonTest, FinishedOneShotLeavesItsValuesAndUncoversTheTrackBeneath)
{
    state.setAnimationByName(0, "turn", true);
    state.setAnimationByName(1, "hold", false);
    state.setAnimationByName(2, "blue", false);
    run(0.5);
    // The higher track is applied later and wins: turn alone would give 50.
    EXPECT_EQ(rotation(), -20);

    run(0.6);
    // At 1.1 seconds the hold has passed its end. At 1.3 it no longer covers the track below,
    // where turn is 0.3 into its second loop and shows 30.
    run(0.2);

    EXPECT_NEAR(rotation(), 30, kClose);
    // Blue was over at once as well, but nothing beneath it writes the colour, so its value stays.
    EXPECT_EQ(pictures.at("open")->fillColor(), (Color{0, 0, 1, 1}));
    EXPECT_FALSE(state.getCurrent(1));
}

TEST_F(SkeletonTest, CallbacksTellOfLoopsAndEventsInOrder)
{
    state.setAnimationByName(4, "turn", true);
    // The first frame takes no time and the other 120 make two seconds. The event at time 0 is
    // therefore told three times, the last at the start of the third loop.
    for (int frame = 0; frame <= 120; ++frame)
        run(frame == 0 ? 0 : 1.0 / 60);
    state.clearTracks();

    EXPECT_THAT(heard, ElementsAre("start turn 4", "early 3go", "late 0", "complete 1", "early 3go", "late 0",
                                   "complete 2", "early 3go", "end turn 4"));
}

TEST_F(SkeletonTest, SetMixesFromTheRunningAnimationAndDropsTheQueue)
{
    mixes.setMix("turn", "hold", 0.4);
    state.setAnimationByName(0, "turn", true);
    state.addAnimationByName(0, "blue", false);
    run(0.2);

    state.setAnimationByName(0, "hold", true);
    run(0.1);
    // A quarter of the mix of 0.4 has passed, and turn went on running meanwhile from 0.2 to 0.3:
    // 0.75 x 30 - 0.25 x 20 = 17.5.
    EXPECT_NEAR(rotation(), 0.75 * 30 + 0.25 * -20, kClose);
    // Long enough for the queued blue to take over if it had not been dropped.
    run(5);
    EXPECT_EQ(rotation(), -20);
    EXPECT_EQ(state.getCurrent(0)->animation->name, "hold");
}

TEST_F(SkeletonTest, QueuedAnimationStartsAtTheEndOfTheLoopLessTheMix)
{
    mixes.setMix("hold", "turn", 0.2);
    state.addAnimationByName(0, "hold", true);
    run(1.5);
    // Hold is halfway through its second loop, which ends at 2. Less the mix of 0.2, turn starts
    // at 1.8, so at 1.75 nothing has changed yet.
    state.addAnimationByName(0, "turn", false);
    state.addAnimationByName(0, "blue", false);
    run(0.25);
    EXPECT_EQ(rotation(), -20);

    run(0.15);
    // At 1.9 half the mix is done and turn is 0.1 in, at 10 degrees: -5 in all.
    EXPECT_NEAR(rotation(), 0.5 * -20 + 0.5 * 10, kClose);

    heard.clear();
    run(1);
    run(0);
    // Blue does not touch the arm, so the last value of turn remains.
    EXPECT_EQ(rotation(), 100);
    EXPECT_THAT(heard, ElementsAre("late 0", "complete 1", "end turn 0", "start blue 0", "complete 1", "end blue 0"));
}

TEST_F(SkeletonTest, CallbackMayClearAndSet)
{
    // Clears the very track that is being updated and fills another one. The new animation must
    // already show in the same run.
    state.callbacks.onComplete = [this](auto&&...) {
        state.clearTracks();
        state.setAnimationByName(1, "hold", true);
    };
    state.setAnimationByName(0, "grab", true);
    run(1);

    EXPECT_THAT(heard, ElementsAre("start grab 0", "end grab 0", "start hold 1"));
    EXPECT_EQ(rotation(), -20);
}

TEST_F(SkeletonTest, AnyValueOfTheFileMayBeDamaged)
{
    const Json whole = json::parse(kPuppet);
    // Flattening lists only the innermost values. Walking up from each of them adds the objects
    // and arrays around it, and the set drops the repeats. The document itself is left out,
    // because the walk stops at the empty path.
    const Json leaves = whole.flatten();
    std::set<std::string> places;
    for (const auto& [leaf, value] : leaves.items())
        for (Json::json_pointer place(leaf); !place.empty(); place.pop_back())
            places.insert(place.to_string());

    for (const std::string& place : places) {
        // Covers missing values and wrong types as well as awkward right ones: "arm" can make the
        // arm its own parent, -1e308 overflows when doubled, and dividing by 1e-300 gives enormous
        // numbers.
        for (const Json& damage : {Json(), Json("arm"), Json(-1e308), Json(1e-300), Json::array({1}), Json::object()}) {
            Json file = whole;
            file[Json::json_pointer(place)] = damage;
            Puppet puppet(file);
            // Replaces the picture maker that insists on each image name coming only once, which a
            // damaged file need not keep to.
            puppet.skeleton.createImage = [](auto&) { return std::make_unique<Rect>(Size{2, 2}); };
            int track = 0;
            for (const char* animation : {"turn", "hold", "blue", "grab"})
                puppet.state.setAnimationByName(track++, animation, true);
            // Far enough for the fist's key at 0.5 to take effect, with all four animations
            // running on tracks of their own.
            puppet.run(0.6);
            ASSERT_TRUE(std::isfinite(puppet.skeleton.contentWidth())) << place << " = " << damage;
        }
    }
}

} // namespace
} // namespace test
