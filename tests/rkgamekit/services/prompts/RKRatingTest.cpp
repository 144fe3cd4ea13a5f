/*
 * Takes the app through restarts, days and counted events, and checks when the question for a
 * rating appears and what each answer changes. Time passes only through restartAfter, which moves
 * the wall clock while the app is down, so the tests also show that the counts are kept between
 * runs. A test that needs other settings changes libraryConfig before the library is first used.
 */
#include "rkgamekit/services/prompts/RKRating.hpp"

#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using engine::SystemEvent;
using testing::Contains;
using testing::ElementsAre;

constexpr double kDay = 86'400;
// The values are the places of the buttons in the alert, counted from 1. The third button is there
// only when rateCancelButton has a text.
enum Button { kRate = 1, kLater, kNever };

struct RKRatingTest : test::LibraryTest {
    RKRatingTest()
    {
        // "wins" asks when its count is 3 or 5, but not at 4.
        libraryConfig.rating = {.rateCancelButton = "Never", .daysToPrompt = 2, .customEvents = {{"wins", {3, 5}}}};
    }

    RKRating& rating() { return lib().rating; }
    bool isAsking() { return engine().alerts.current() != nullptr; }

    /// Kills the app, and starts it again that much later.
    void restartAfter(double seconds)
    {
        shutDown();
        config.wallTime += seconds;
        // The library has to exist before the start event below, or it would miss it.
        lib();
        // Each restart makes a new engine, so the listener is added again, while the list of
        // opened links goes on growing.
        engine().urls.opened.connect(engine::Lifetime(), [this](std::string_view url) { opened.emplace_back(url); });
        engine().sendSystemEvent(SystemEvent::start);
    }

    static EventHit answer(const char* label) { return {"RK-General", "Rating", label}; }

    std::vector<std::string> opened;
};

TEST_F(RKRatingTest, TheDaysCountFromTheFirstRunAndAgainFromLater)
{
    libraryConfig.rating.daysToPrompt = 20; // Into the next month.
    lib();
    for (int round = 0; round < 2; ++round) {
        // In the second round this is 40 days after the first run but only 19 after "Later", so
        // silence shows that the count began anew.
        restartAfter(19 * kDay);
        EXPECT_FALSE(isAsking());
        restartAfter(2 * kDay);
        EXPECT_EQ(rating().checkConditionsAndDisplay(), kEventDays);
        engine().alerts.press(kLater);
        EXPECT_FALSE(isAsking());
        engine().sendSystemEvent(SystemEvent::exit);
    }
    EXPECT_THAT(tracker->events, Contains(answer("Later")).Times(2));
}

TEST_F(RKRatingTest, StartsAndResumesAreUses)
{
    libraryConfig.rating = {.usesToPrompt = 3};
    // This start is the first use and the resume the second; the suspend adds none. The next start
    // is the third and asks.
    restartAfter(0);
    engine().sendSystemEvent(SystemEvent::resume);
    engine().sendSystemEvent(SystemEvent::suspend);
    EXPECT_FALSE(isAsking());

    restartAfter(1000 * kDay);
    ASSERT_TRUE(isAsking());
    EXPECT_THAT(engine().alerts.current()->buttons, ElementsAre("Let's do it!", "Not now."));
}

TEST_F(RKRatingTest, AnEventAsksAtItsListedValuesAndLaterForgetsItsCount)
{
    // A number sets the count and a call without one adds one, so 2 becomes 3 and asks.
    EXPECT_FALSE(rating().logEvent("wins", 2));
    EXPECT_EQ(rating().logEvent("wins"), "wins");
    engine().alerts.press(kLater);

    // Had "Later" kept the count of 3, this check would ask at once.
    EXPECT_FALSE(rating().checkConditionsAndDisplay());
    EXPECT_FALSE(rating().logEvent("wins", 4));
    EXPECT_EQ(rating().logEvent("wins", 5), "wins");
}

TEST_F(RKRatingTest, TheBackKeyAnswersNothing)
{
    rating().logEvent("wins", 3);
    // The alert closes without an answer, so the count stays at 3 and the next check asks again.
    host().pressKey(engine::kBackKey);
    EXPECT_FALSE(isAsking());
    EXPECT_FALSE(rating().didRate());

    rating().checkConditionsAndDisplay();
    EXPECT_TRUE(isAsking());
}

TEST_F(RKRatingTest, AFinalAnswerEndsTheAskingUntilAReset)
{
    config.settings.set("storeUrl", "https://store.example/app");
    for (const Button button : {kNever, kRate}) {
        restartAfter(0);
        // Takes back the final answer of the round before, which would otherwise keep the alert
        // away.
        rating().reset();
        EXPECT_FALSE(rating().checkConditionsAndDisplay());
        rating().logEvent("wins", 3);
        ASSERT_TRUE(engine().alerts.press(button));

        // By now the two days are over, and neither the days, a direct call nor the listed count
        // of 5 may bring the alert back.
        restartAfter(9 * kDay);
        rating().displayRateAlert("wins");
        EXPECT_FALSE(rating().logEvent("wins", 5));
        EXPECT_FALSE(isAsking());
        EXPECT_EQ(rating().didRate(), button == kRate);
    }
    EXPECT_THAT(opened, ElementsAre("https://store.example/app"));
    EXPECT_THAT(tracker->events, testing::IsSupersetOf({answer("Never"), answer("Ok")}));
}

TEST_F(RKRatingTest, TheAmazonBuildFallsBackOnTheStoresWebPage)
{
    libraryConfig.configRK = {.store = RKStore::amazon, .androidBundle = "a.b&c"};
    libraryConfig.rating.amazonStoreUrl = "https://store.example/get";
    restartAfter(0);
    bool hasPopup = true;
    // The popup accepts the first request and declines the second, so only the second call of
    // rate() opens the web page, with the bundle name encoded.
    const auto shell = engine().ratingPopup.requested.subscribe([&](const engine::StoreListing& listing) {
        EXPECT_THAT(listing.supportedAndroidStores, ElementsAre("amazon"));
        return std::exchange(hasPopup, false);
    });

    rating().rate();
    rating().rate();

    EXPECT_THAT(opened, ElementsAre("https://store.example/get?p=a.b%26c"));
}

TEST_F(RKRatingTest, AStatusOfTheWrongShapeCountsAsAFirstRun)
{
    // The text "no" must not pass for a cancel, or the question would not come after three days.
    for (const char* status : {"7", R"({"kEventDays":{"year":"soon"},"kEventUses":[],"kRatingCanceled":"no"})"}) {
        storeSettings({{kRKRatingStatus, engine::json::parse(status)}});
        restartAfter(0);
        EXPECT_FALSE(isAsking());
        restartAfter(3 * kDay);
        EXPECT_TRUE(isAsking());
    }
}

} // namespace
} // namespace rk
