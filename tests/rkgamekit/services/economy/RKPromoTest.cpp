/*
 * Serves offer documents from a local server and checks which ones open an alert, how often, and
 * what accepting them buys. Each test goes through fetch(), which sets the answer, makes the
 * library ask for it and waits for the network. Then the test presses a button of the alert: 1
 * declines the offer and 2 accepts it. How often an offer was shown is saved under its id, so it
 * outlasts a restart.
 */
#include "rkgamekit/services/economy/EconomyTest.hpp"
#include "support/server/LoopbackServer.hpp"

namespace rk {
namespace {

struct RKPromoTest : EconomyTest {
    RKPromoTest() { libraryConfig.configRKPromo = {server.url("/offers.json")}; }

    /// Starts the library, or resumes it, on that document.
    void fetch(std::string document, int status = 200)
    {
        server.answer("/offers.json", {.status = status, .body = std::move(document)});
        lib();
        // A library that has just started is already fetching. One that was running is idle, and
        // the resume event makes it ask again.
        if (!engine().http.isBusy())
            engine().sendSystemEvent(engine::SystemEvent::resume);
        waitForNetwork();
    }

    test::LoopbackServer server;
};

// Each limit gets four fetches, with a restart after every second one, and an id of its own so
// that the counts do not mix. A limit of 2 is used up in the first run and must stay so in the
// second, null allows one showing, and -1 never runs out.
TEST_F(RKPromoTest, AnOfferIsShownAsOftenAsItsLimitAllowsAcrossRuns)
{
    const std::pair<std::string, int> limits[] = {{"null", 1}, {"2", 2}, {"0", 0}, {"-1", 4}};
    for (const auto& [limit, expected] : limits) {
        int shown = 0;
        for (int i = 0; i < 4; ++i) {
            fetch(R"({"InitPromotion":{"product":"skin","id":"id)" + limit + R"(","limit":)" + limit + "}}");
            shown += engine().alerts.press(1);
            if (i % 2 == 1)
                shutDown();
        }
        EXPECT_EQ(shown, expected) << limit;
    }
    EXPECT_EQ(saved(RKPromo::kFileName)["id2"]["showCount"], 2);
    EXPECT_EQ(balance("coin"), 10);
}

TEST_F(RKPromoTest, AnOfferOfAnotherKeyWaitsToBeAskedForAndMayBringItsOwnProduct)
{
    fetch(R"({"sale":{"id":7,"alertText":"Cheap!","acceptButton":"Mine","product":{"name":"hat",
              "chargeCredits":[{"name":"coin","quantity":2}],"purchaseCredits":[{"name":"hat","quantity":1}],
              "extraCredits":[{"name":"gem","quantity":9}]}}})");
    // The offer from the earlier document stays available although the newer one no longer lists
    // it.
    fetch("{}");
    EXPECT_EQ(alert(), "");

    lib().promo.displayPromo("sale");
    EXPECT_EQ(alert(), "Special Offer | Cheap! [No, thanks.] [Mine]");
    engine().alerts.press(2);

    // The hat costs 10 - 8 = 2 coins. The offer's extraCredits are not granted, so no gem appears
    // in the file.
    EXPECT_EQ(saved(RKCredits::kFileName), engine::Json({{"coin", 8}, {"hat", 1}}));
    EXPECT_TRUE(lib().products.alreadyBoughtProduct(product("hat")));
    EXPECT_EQ(saved(RKPromo::kFileName)["7"]["showCount"], 1);
}

TEST_F(RKPromoTest, BadDocumentsShowNothing)
{
    for (const char* document : {"", "<html>", "[1]", R"({"InitPromotion":5})"})
        fetch(document);
    fetch(R"({"InitPromotion":{}})", 500);
    // The count shows that all five documents were really requested, so the missing alert is not
    // due to a missing fetch.
    EXPECT_EQ(server.requests().size(), 5);
    EXPECT_EQ(alert(), "");
}

TEST_F(RKPromoTest, AnOfferWithoutASoundProductSellsNothing)
{
    libraryConfig.products.reset();
    const std::pair<std::string, const char*> cases[] = {
        {R"("skin")", "Product not available"},
        {R"({"name":"hat","chargeCredits":[],"purchaseCredits":5})", "Product not available"},
        {R"({"name":"hat","chargeCredits":[{"name":"coin"}]})", "Not enough credits"},
        {R"("unknown")", "Product not available"}};
    for (const auto& [offered, refusal] : cases) {
        // These offers carry no id, and the limit of -1 lets the offer appear in every round.
        fetch(R"({"InitPromotion":{"limit":-1,"product":)" + offered + "}}");
        engine().alerts.press(2);
        EXPECT_THAT(alert(), testing::HasSubstr(refusal)) << offered;
        // Closing the refusal leaves no alert open when the next round fetches its offer.
        engine().alerts.press(1);
    }
}

TEST_F(RKPromoTest, WithoutAConfigurationNothingIsFetched)
{
    libraryConfig.configRKPromo.reset();
    // Without a start-up request the client is idle, so fetch() also sends the resume event, and
    // neither may reach the server.
    fetch(R"({"InitPromotion":{}})");
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

} // namespace
} // namespace rk
