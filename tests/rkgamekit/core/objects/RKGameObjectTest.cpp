/*
 * Runs a game object and a state machine through their changes of state and checks the order of
 * callbacks by the words that these append to one string, the story. The fixture's object hears a
 * pause, a resume and a stop notification and also takes direct calls. A test can leave an action
 * for the next callback to run, which is how a change is asked for in the middle of another.
 */
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

constexpr GameObjectNotifications kNames{Notification<>{"pause"}, Notification<>{"resume"}, Notification<>{"stop"}};

class RKGameObjectTest : public test::LibraryTest {
protected:
    std::function<void()> tell(const char* word)
    {
        return [this, word] {
            story += word;
            // The exchange empties the action before it runs, so a callback that the action brings
            // about does not run it again.
            if (const auto action = std::exchange(insideNextCallback, {}))
                action();
        };
    }

    // Declared before the object, so that the string and the action are still alive while the
    // object is destroyed.
    std::string story;
    std::function<void()> insideNextCallback;
    RKGameObject object{lib().objects, kNames, {tell("start "), tell("stop "), tell("pause "), tell("resume ")}};
};

TEST_F(RKGameObjectTest, FollowsItsNamesIgnoresWhatDoesNotFitAndResumesBeforeItStops)
{
    object.gameObject_pause();
    object.gameObject_start();
    object.gameObject_start();
    // The running object ignores resume, takes the first pause and ignores the second; stop then
    // finds it paused, so resume comes first, and the last pause meets a dead object.
    for (const auto& name : {kNames.resume, kNames.pause, kNames.pause, kNames.stop, kNames.pause})
        lib().notifications.notify(*name);

    EXPECT_EQ(story, "start pause resume stop ");
}

TEST_F(RKGameObjectTest, AnOperationFromItsOwnCallbackWaitsForTheChange)
{
    insideNextCallback = [&] {
        object.gameObject_stop();
        story += "then ";
    };
    object.gameObject_start();

    EXPECT_EQ(story, "start then stop ");
    EXPECT_EQ(object.gameObject_state(), RKGameObject::State::kStateDead);
}

TEST_F(RKGameObjectTest, ItsTimersAndTransitionsPauseResumeAndStopWithIt)
{
    auto& target = stage().add<engine::Group>();
    object.gameObject_start();
    // The running time is 300 + 700 = 1000, as the 5000 spent paused do not count: this timer just
    // fires, the one of 1100 does not, and the transition is halfway, at x = 1000.
    object.startTimer(1000, tell("timer "));
    object.startTimer(1100, tell("late "));
    object.transitionTo(target, {.time = 2000, .x = 2000, .onCancel = tell("cancel ")});

    wait(300);
    object.gameObject_pause();
    wait(5000);
    object.gameObject_resume();
    wait(700);
    object.gameObject_stop();
    wait(5000);

    EXPECT_EQ(story, "start pause resume timer stop cancel ");
    EXPECT_NEAR(target.x, 1000, 1e-6);
}

TEST_F(RKGameObjectTest, ANameReplacesTheTimerOrTransitionThatHadIt)
{
    auto& target = stage().add<engine::Group>();
    object.startTimer("name", 100, tell("first "));
    // resumeAllTimers below would revive a first timer that was merely paused, so its absence from
    // the story shows that it was replaced.
    object.pauseTimer("name");
    object.startTimer("name", 100, tell("second "));
    object.transitionTo(target, {.x = 1, .onCancel = tell("cancel ")}, "name");
    object.transitionTo(target, {.y = 1}, "name");
    object.cancelTransition(object.transitionTo(target, {.alpha = 0}));
    object.resumeAllTimers();
    wait(1000);

    EXPECT_EQ(story, "cancel second ");
    EXPECT_EQ(target.position(), (engine::Point{0, 1}));
    EXPECT_EQ(target.alpha, 1);
}

TEST(RKStateMachineTest, DeferredInputsAreLookedUpInTheStateThatTheyMeet)
{
    using Machine = RKStateMachine<char, char, int>;
    std::string story;
    const auto tell = [&](const char* word) {
        return [&, word](int n, auto...) { story += word + std::to_string(n); };
    };
    std::optional<Machine> machine;
    // Both inputs arrive while the machine is still entering 'b'. They wait until " asked" is
    // written; then 2 takes it from 'b' to 'c', and 3 is looked up in 'c', not in 'b' where it was
    // asked for.
    const auto askTwice = [&](int) {
        machine->transitionWithInput('>', 2);
        machine->transitionWithInput('>', 3);
        story += " asked";
    };
    machine.emplace(Machine::Definition{
        .initialState = 'a',
        .initialParameters = 9,
        .states = {{'a', tell(" enter"), tell("exit")}, {'b', askTwice}},
        .transitionTable = {{'a', '>', 'b', tell(" ab")}, {'b', '>', 'c', tell(" bc")}, {'c', '>', 'd', tell(" cd")}}});

    machine->transitionWithInput('?');
    machine->transitionWithInput('>', 1);
    machine->resetState();

    EXPECT_EQ(story, "exit1 ab1 asked bc2 cd3 enter9");
}

} // namespace
} // namespace rk
