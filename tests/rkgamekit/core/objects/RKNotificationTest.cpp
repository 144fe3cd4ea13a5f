/*
 * Checks how a notification finds its listeners by path, what they return, and how listeners end.
 * Listeners append letters to one string, so a test reads from it who heard a post and in which
 * order. They end with the table that registered them, with their owner, or when their name is
 * deregistered.
 */
#include "rkgamekit/core/objects/RKObjectListeners.hpp"
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using testing::ElementsAre;

constexpr Notification<void(int)> kService{"kService"};

class RKNotificationTest : public test::LibraryTest {
protected:
    auto write(char letter)
    {
        return [this, letter](int) { heard += letter; };
    }

    RKNotification& centre = lib().notifications;
    engine::Group& owner = stage().add<engine::Group>();
    std::string heard;
};

TEST_F(RKNotificationTest, APathReachesItsHeadFirstAndThenTheLeavesThatItPassesThrough)
{
    auto table = centre.registerListeners(
        {{kService / "user", write('u')}, {kService / "login", write('l')}, {kService / "user" / "name", write('n')}});
    // Registered last but heard first: the order follows the path from its head, not the order of
    // registration.
    centre.registerListener(kService, owner, write('h'));

    const auto heardAfter = [&](const auto& name) {
        centre.notify(name, 0);
        return std::exchange(heard, {});
    };
    EXPECT_EQ(heardAfter(kService), "h");
    EXPECT_EQ(heardAfter(kService / "user"), "hu");
    // Nobody listens to "first", yet the three names above it on the path are told; "login" lies
    // on another branch.
    EXPECT_EQ(heardAfter(kService / "user" / "name" / "first"), "hun");

    // Clearing the table ends the listeners for 'u', 'l' and 'n', and removing the owner ends the
    // one for 'h'.
    table.clear();
    owner.removeSelf();
    EXPECT_EQ(heardAfter(kService / "user"), "");
}

TEST_F(RKNotificationTest, APostUnderWayFinishesOverANameThatWasDeregistered)
{
    // The first post still reaches 'b' although the name is gone by then, and the second post
    // reaches nobody, so a single "b" is heard.
    centre.registerListener(kService, owner, [&](int) { centre.deregister(kService.name); });
    centre.registerListener(kService, owner, write('b'));
    const auto post = centre.signal(kService);

    post(1);
    post(2);

    EXPECT_EQ(heard, "b");
}

TEST_F(RKNotificationTest, CollectsAnswersAndWarnsOfAListenerOfAnotherKind)
{
    constexpr Notification<std::optional<bool>()> kQuestion{"kQuestion"};
    // An empty answer is left out of the result, while false is an answer like any other and
    // stays.
    for (const std::optional<bool> answer : {std::optional(true), std::optional<bool>(), std::optional(false)})
        centre.registerListener(kQuestion, owner, [answer] { return answer; });
    // Same name but another signature: it must be skipped with a warning, not called.
    centre.registerListener(Notification<>{"kQuestion"}, owner, [] { FAIL(); });
    console.clear();

    EXPECT_THAT(centre.notify(kQuestion), ElementsAre(true, false));
    EXPECT_THAT(console,
                ElementsAre("RKNotification :: Warning :: Invalid element registered as listener for event kQuestion"));
    EXPECT_THAT(RKNotification(engine().console).notify(kQuestion), ElementsAre());
}

TEST_F(RKNotificationTest, AnObjectsListenersCanBeInspected)
{
    EXPECT_FALSE(hasListenerForEvent(owner.touch));
    const engine::Connection listener = owner.touch.connect(owner, [](const engine::TouchEvent&) { return true; });

    EXPECT_TRUE(isListenerOnObject(owner.touch, listener));
    EXPECT_FALSE(isListenerOnObject(owner.tap, listener));
    EXPECT_EQ(getListenersForEvent(owner.touch).size(), 1);
}

} // namespace
} // namespace rk
