/*
 * Shows two web popups in a row and checks that the second takes the place of the first, then that
 * cancel() removes it and tells whether there was one to remove.
 */
#include "engine/web/WebPopup.hpp"

#include "engine/Engine.hpp"
#include "support/EngineTest.hpp"
#include "support/server/LoopbackServer.hpp"

namespace engine {
namespace {

using WebPopupTest = test::EngineTest;

TEST_F(WebPopupTest, OnePopupLiesOverTheGameAndAnotherReplacesIt)
{
    test::LoopbackServer server;
    server.answer("/one", {.body = "<p>One"});
    server.answer("/two", {.body = "<p>Two"});
    WebPopup& popup = engine().webPopup;
    EXPECT_FALSE(popup.cancel());

    popup.show(server.url("/one"), {.frame = {0, 0, 100, 100}});
    WebView& second = popup.show(server.url("/two"), {.frame = {10, 20, 110, 220}});
    host().step();
    waitForNetwork();

    EXPECT_EQ(popup.view(), &second);
    EXPECT_EQ(engine().stage.panels.numChildren(), 1);
    EXPECT_EQ(second.url(), server.url("/two"));
    EXPECT_EQ(second.contentBounds(), (Bounds{10, 20, 110, 220}));
    // No frame ran between the two calls of show(), and the replaced popup never asked the server
    // for its page.
    EXPECT_TRUE(server.requests("/one").empty());

    EXPECT_TRUE(popup.cancel());
    EXPECT_EQ(popup.view(), nullptr);
    EXPECT_EQ(engine().stage.panels.numChildren(), 0);
}

} // namespace
} // namespace engine
