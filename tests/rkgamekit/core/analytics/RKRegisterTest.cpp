/*
 * Runs the registration request against a local server and checks that it is repeated at each
 * start until one succeeds, and that the social network callback does not depend on it.
 */
#include "rkgamekit/core/analytics/RKRegister.hpp"

#include "support/LibraryTest.hpp"
#include "support/server/LoopbackServer.hpp"

namespace rk {
namespace {

using testing::Contains;

using RKRegisterTest = test::LibraryTest;

TEST_F(RKRegisterTest, EveryStartAsksUntilTheServerHasAgreed)
{
    test::LoopbackServer server;
    libraryConfig.registration = {.android = server.url("/google"), .iOS = server.url("/apple")};

    // The two failures are each reported once and leave the flag unsaved. The first 200 saves it,
    // so the fourth start sends nothing and the server counts three requests.
    for (const int status : {404, 503, 200, 200}) {
        shutDown();
        server.answer("/google", {.status = status});
        lib();
        waitForNetwork();
        EXPECT_EQ(savedSettings().contains("kRKRegistered"), status == 200);
    }

    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests()[0].headers.at("User-Agent"), lib().nativeInfo.getUserAgent());
    EXPECT_THAT(console, Contains("ERROR : RKRegister : registerListener - Register network request error!").Times(2));
}

TEST_F(RKRegisterTest, AStoreWithoutAnAddressIsWarnedOf)
{
    // Only the iOS address is given, which the store in use here does not take.
    libraryConfig.registration = {.iOS = "http://127.0.0.1:1/"};

    lib();

    EXPECT_THAT(console, Contains("WARNING : RKRegister : register - no url found!"));
    EXPECT_FALSE(engine().http.isBusy());
}

TEST_F(RKRegisterTest, TheSocialNetworkHearsOfEveryStart)
{
    lib().settings.write("kRKRegistered", true);
    int notices = 0;

    // The callback runs within the constructor, although the saved flag already rules out a
    // request.
    const RKRegister registration(engine(), lib().settings, lib().nativeInfo, "", [&] { ++notices; });

    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(engine().http.isBusy());
}

} // namespace
} // namespace rk
