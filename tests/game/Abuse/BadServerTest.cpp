// Every host of the settings is one server, which misbehaves.
#include "game/Abuse/AbuseTest.hpp"
#include "support/server/LoopbackServer.hpp"

namespace game {
namespace {

using namespace std::string_literals;

// Each name is a settings key and also becomes the path of its address: admobHost is set to the
// server's /admobHost. A host that isn't listed here keeps the address it has in the settings.
constexpr const char* kHosts[] = {"admobHost",       "admobSecondHost", "adsHost",       "amazonStoreHost",
                                  "analyticsHost",   "hereweadHost",    "inmobiHost",    "inmobiSandboxHost",
                                  "inneractiveHost", "madvertiseHost",  "moreGamesHost", "promoHost",
                                  "registerHost",    "shareHost",       "tapitHost"};

struct Misbehaviour {
    const char* name;
    test::LoopbackServer::Answer answer;
};

// SaysNothing is the default Answer as it stands. The garbage is a std::string literal (the s
// suffix) because it holds a zero byte: as a plain C string it would end there, before the broken
// markup and image bytes. The redirect leads back to this same server, which answers it with
// another redirect.
const Misbehaviour kMisbehaviours[] = {
    {"Hangs", {.hangs = true}},
    {"Fails", {.status = 500, .body = "<h1>Internal Server Error</h1>"}},
    {"SaysNothing", {}},
    {"SendsGarbage", {.body = "\xFF\xFE\0<ht{\"%s%n\x89PNG\r\n<img src=\xC0"s, .contentType = "text/html"}},
    {"SendsOtherJson", {.body = R"([1e300, {"networks": 5}, [null], "text"])", .contentType = "application/json"}},
    {"RedirectsForEver", {.status = 302, .headers = {{"Location", "/again"}}}},
};

class BadServerTest : public test::AbuseTest, public testing::WithParamInterface<Misbehaviour> {};

TEST_P(BadServerTest, GameStartsAndPlays)
{
    // A phone asks for more than a desktop does.
    for (const engine::Device& device : {engine::Device(), engine::Device::android()}) {
        // A new server for each device, so that requests() below counts what this round asked and
        // nothing from the round before.
        test::LoopbackServer server;
        server.answerOthers(GetParam().answer);
        for (const char* host : kHosts)
            config.settings.set(host, server.url("/"s + host));
        config.device = device;

        // The game's clock outruns the network, so each frame waits for the answers that are going to come.
        if (!GetParam().answer.hangs)
            engine().runtime.enterFrame.connect(engine::Lifetime(), [this](const engine::FrameEvent&) {
                // Left out for the server that hangs, since a wait for its answers would use up
                // the whole 20 seconds in every frame.
                EXPECT_TRUE(host().finishRequests(std::chrono::seconds(20)));
            });

        player().press("btMoreGames");
        wait(1000);
        tap({lib().screen.screenRight - 10, lib().screen.screenTop + 10}); // The panel's close button.
        winFirstLevel();

        // Goes on until the server has seen a request. If the game has none left in flight and the
        // server still saw none, the assertion fails, so a game that never used the network can't
        // pass.
        while (server.requests().empty())
            ASSERT_FALSE(host().finishRequests(std::chrono::milliseconds(10))) << "nothing was asked";
        // Ends the game while its server still exists. The next round then sets its hosts and
        // device before a new game starts.
        shutDown();
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, BadServerTest, testing::ValuesIn(kMisbehaviours), test::kByName);

} // namespace
} // namespace game
