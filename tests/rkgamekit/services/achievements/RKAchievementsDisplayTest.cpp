/*
 * Tests the display that turns completed achievements into banners sliding in and out at the top
 * of the screen, one at a time. Completions reach it as events of the manager it listens to, or
 * directly through displayAchievements, and wait in a queue while a banner is up. Display options
 * and manager config are read when display() is first called, so a test has to set them before
 * that.
 */
#include "rkgamekit/services/achievements/RKAchievementsDisplay.hpp"

#include "AchievementsFixture.hpp"
#include "rkgamekit/display/texts/StyledText.hpp"

namespace rk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RKAchievementsDisplayTest : public test::AchievementsFixture {
protected:
    RKAchievementsDisplayTest() { managerConfig = titled({"First", "Second", "Third"}); }

    RKAchievementsDisplay& display()
    {
        if (!display_) {
            // The manager has to exist first, because the display is handed the library's current
            // achievements manager.
            manager();
            display_ = &stage().add<RKAchievementsDisplay>(AchievementsDisplayServices{engine().runtime, lib().style,
                                                                                       lib().tweens, lib().screen,
                                                                                       lib().achievementsManager},
                                                           displayOptions);
        }
        return *display_;
    }

    /// The title of the banner on the screen, and where it stands; empty when none shows.
    std::string shownTitle()
    {
        // The pointer is null between banners, and that is reported as an empty title.
        engine::DisplayObject* banner = display().notification();
        if (!banner)
            return "";
        return textsIn(*banner);
    }

    // Walks the object tree depth first and joins the texts it meets without a separator. The test
    // achievements carry just a title, so the result is that title.
    static std::string textsIn(const engine::DisplayObject& object)
    {
        if (const auto* text = dynamic_cast<const StyledText*>(&object))
            return text->text();
        std::string texts;
        if (const auto* group = dynamic_cast<const engine::Group*>(&object))
            for (const auto& child : group->children())
                texts += textsIn(*child);
        return texts;
    }

    // Needs a banner on the screen, as the pointer is not checked.
    double bannerY() { return display().notification()->position().y; }
    double top() { return lib().screen.screenTop; }

    AchievementsDisplayOptions displayOptions{.boxStyle = BoxStyle{.color = engine::kWhite},
                                              .titleStyle = TextStyle{.size = 14}};

private:
    // The object belongs to the stage; this only remembers it, so that later calls return the same
    // display.
    RKAchievementsDisplay* display_ = nullptr;
};

TEST_F(RKAchievementsDisplayTest, AchievementsCompletedTogetherShowOneAfterAnother)
{
    display();
    // The forced completion is announced and takes the screen at once, so the two entries passed
    // next have to queue.
    manager().forceCompleteAchievement(manager().loadedAchievements()[0]);
    display().displayAchievements({manager().loadedAchievements()[1], manager().loadedAchievements()[2]});
    EXPECT_EQ(shownTitle(), "First");
    EXPECT_EQ(bannerY(), top() - 25);
    EXPECT_EQ(display().queue().size(), 2u);

    // Down in a second, half a second's stay, and up in another.
    wait(1000 + test::kFrame);
    EXPECT_NEAR(bannerY(), top() + 25, 0.01);
    // 2000 ms in, the stay ended at 1500 and the banner is about halfway back up.
    wait(1000);
    EXPECT_GT(bannerY(), top() - 25);
    wait(1000);
    EXPECT_EQ(shownTitle(), "Second");
    EXPECT_EQ(display().queue().size(), 1u);

    // Three banners of 2500 ms each need 7500 ms, and about 8000 have passed by now.
    wait(5000);
    EXPECT_EQ(shownTitle(), "");
    EXPECT_THAT(display().queue(), IsEmpty());
    EXPECT_EQ(display().numChildren(), 0u);
}

TEST_F(RKAchievementsDisplayTest, TheManagersCompletionsAreShownAndATierChangesNothing)
{
    display();
    complete({1});
    EXPECT_EQ(shownTitle(), "Second");
    complete({0, 2});
    EXPECT_EQ(display().queue().size(), 2u);

    // With the whole tier done this announces a new level, an event that must not bring up a
    // banner.
    manager().updateLevel();
    wait(10000);
    EXPECT_EQ(manager().currentLevel(), 1);
    EXPECT_EQ(display().numChildren(), 0u);
}

TEST_F(RKAchievementsDisplayTest, WhileTheDisplayShowsBannersTheServiceShowsNone)
{
    display();
    // Creating the display turns the manager's own banner flag off, so that a completion is not
    // shown twice; switching the display's notifications off gives the flag back.
    EXPECT_FALSE(manager().showBanner());
    display().setDisplayNotification(false);
    EXPECT_TRUE(manager().showBanner());
    complete({0});
    EXPECT_EQ(display().notification(), nullptr);
}

TEST_F(RKAchievementsDisplayTest, WithoutAnimationsEachBannerGoesAtOnce)
{
    displayOptions.animateIn.animationType = 0;
    displayOptions.animateOut.animationType = 7;
    std::vector<std::string> shown;
    // With neither animation to wait for, all three banners come and go inside this call. The last
    // objects are gone from the display a frame later.
    display().displayAchievements(manager().loadedAchievements());
    EXPECT_EQ(display().notification(), nullptr);
    EXPECT_THAT(display().queue(), IsEmpty());
    wait(test::kFrame);
    EXPECT_EQ(display().numChildren(), 0u);
}

TEST_F(RKAchievementsDisplayTest, AnEntryWithoutInfoGivesAnEmptyBox)
{
    // An entry without info still gets the default 200 by 50 box, with its content group left
    // empty.
    auto banner = display().newNotificationForAchievement({});
    const auto& box = dynamic_cast<const engine::Group&>(*banner);
    ASSERT_EQ(box.numChildren(), 2u); // The colour, and the content.
    EXPECT_EQ(dynamic_cast<const engine::Group&>(box.child(1)).numChildren(), 0u);
    EXPECT_EQ(banner->size().width, 200);
    EXPECT_EQ(banner->size().height, 50);
}

TEST_F(RKAchievementsDisplayTest, GivenAManagerItHearsThatOneOnly)
{
    AchievementsManagerConfig otherConfig = titled({"Other"});
    // A file name of its own keeps the second manager's progress apart from the first one's.
    otherConfig.json = "other.json";
    RKAchievementsManager other(AchievementsServices{engine().runtime, lib().tableToFile, lib().settings,
                                                     lib().analytics, lib().achievementsManager},
                                otherConfig);
    // The option wins over the library's current manager, although display() also builds the
    // fixture's own manager.
    displayOptions.achievementsManager = &other;
    display();
    EXPECT_EQ(display().achievementsManager(), &other);
    EXPECT_FALSE(other.showBanner());
    EXPECT_TRUE(manager().showBanner());

    complete({0});
    EXPECT_EQ(display().notification(), nullptr);
    // Both managers use the same event name, so only the manager it was posted to decides whether
    // a banner shows.
    other.postEvent(eventOf(0), 1);
    EXPECT_EQ(shownTitle(), "Other");
}

TEST_F(RKAchievementsDisplayTest, ReferencePointsReplaceTheAnchors)
{
    displayOptions.referencePoint = ReferencePoint::topLeft;
    displayOptions.titleReferencePoint = ReferencePoint::bottomRight;
    EXPECT_EQ(display().options().anchorX, 0);
    EXPECT_EQ(display().options().anchorY, 0);
    EXPECT_EQ(display().options().titleAnchorX, 1);
    // No reference point was given for the description, so its anchor keeps the default 0.5.
    EXPECT_EQ(display().options().descriptionAnchorX, 0.5);
    // The start position is still half the banner's 50 above the top, even with the anchor at the
    // top left.
    EXPECT_EQ(*display().options().notificationY, top() - 25);
}

} // namespace
} // namespace rk
