/*
 * Loads pages from a loopback server or a temporary file into a WebView at 100 to 300 on both
 * axes, and checks its pixels, its url and what its listener heard. A test makes a request, calls
 * settle() and then taps, drags or takes a screenshot. The listener writes both requests and error
 * codes into heard, so one list shows their order.
 */
#include "engine/web/WebView.hpp"

#include "support/PictureTest.hpp"
#include "support/Screenshot.hpp"
#include "support/server/LoopbackServer.hpp"

namespace engine {
namespace {

using test::IsColor;
using testing::ElementsAre;

constexpr Color kPageRed{1, 0, 0};
constexpr Color kPageBlue{0, 0, 1};

class WebViewTest : public test::PictureTest {
protected:
    WebViewTest()
    {
        writePicture("red.png", {"r"}, 40);
        server.answer("/art/red.png", {.body = *engine().files.read("red.png", Directory::resources)});
    }

    void settle()
    {
        // The frame comes before the wait, so that a request or tap made just before can take
        // effect first.
        host().step();
        waitForNetwork();
    }

    test::LoopbackServer server;
    std::vector<std::string> heard;
    // The listener notes the error code where there is one and the url otherwise. Its answer of
    // false for urls ending in "refused" keeps the view on its page.
    WebView& view = stage().add<WebView>(
        engine(),
        WebViewOptions{.frame = {100, 100, 300, 300}, .listener = [this](const WebRequest& request) {
                           heard.push_back(request.errorCode ? std::to_string(*request.errorCode) : request.url);
                           return !request.url.ends_with("refused");
                       }});
};

TEST_F(WebViewTest, ShowsPicturesScrollsAndFollowsTheLinksThatItsListenerAllows)
{
    server.answer("/pages/one", {.body = R"(<body style="margin:0"><a href="refused"><img src="../art/red.png"></a>
        <div style="height:400px"></div><a href="/two" style="display:block;height:50px;background:#00f">Next</a>)"});
    server.answer("/two", {.body = "<p>The end"});
    view.request(server.url("/pages/one"));
    settle();
    EXPECT_THAT(test::Screenshot(host()).at({120, 120}), IsColor(kPageRed));

    tap({120, 120});
    // Lands on the empty div below the picture, so it must add nothing to heard.
    tap({250, 200});
    // Drags much further than the page is long; scrolling stops at its end, which leaves the 50
    // high blue link at the bottom of the frame, from 250 to 300.
    drag({200, 290}, {200, -900}, 100);
    EXPECT_THAT(test::Screenshot(host()).at({280, 290}), IsColor(kPageBlue));
    EXPECT_THAT(test::Screenshot(host()).at({280, 310}), IsColor(kBlack));

    tap({280, 290});
    settle();
    EXPECT_THAT(heard, ElementsAre(server.url("/pages/one"), server.url("/pages/refused"), server.url("/two")));
    EXPECT_EQ(view.url(), server.url("/two"));

    // Nor does the wheel reach through the page to what lies under it.
    std::vector<Point> pinched;
    engine().stage.pinch.connect(engine().stage, [&](const PinchEvent& event) {
        pinched.push_back({event.x, event.y});
        return true;
    });
    // The first point lies inside the view, which keeps the pinch to itself; the second lies
    // outside and reaches the stage.
    engine().sendPinch({200, 200}, 1.15);
    engine().sendPinch({50, 50}, 1.15);
    EXPECT_THAT(pinched, ElementsAre(Point{50, 50}));
}

TEST_F(WebViewTest, APageReachesNoLocalFileButItsOwn)
{
    const std::string other = "file://" + (resources.path() / "red.png").string();
    engine().files.write("page.html", Directory::temporary,
                         "<body style='margin:0'><a style='display:block;height:99px' href='" + other + "'><img src='" +
                             other + "'></a>");
    view.requestFile("page.html?1", Directory::temporary);
    settle();
    const std::string own = view.url();

    // White, not red: the picture from the other directory was not loaded. The link has a height
    // of its own, so the tap still hits it.
    EXPECT_THAT(test::Screenshot(host()).at({120, 120}), IsColor(kWhite));
    tap({120, 120});
    EXPECT_THAT(heard, ElementsAre(testing::EndsWith("/page.html?1"), other, "-999"));
    EXPECT_EQ(view.url(), own);
    // The path begins with the page's own name but leaves it again through "..", so comparing
    // beginnings would not be enough.
    EXPECT_FALSE(namesFile("file:///tmp/page.html/../secret", "/tmp/page.html"));
}

TEST_F(WebViewTest, ReportsErrorsAndSurvivesAnyPage)
{
    std::string deep;
    // Nested this deep, the page would exhaust the stack of a reader that calls itself for each
    // level without a limit.
    for (int i = 0; i < 50'000; ++i)
        deep += "<div>";
    server.answer("/deep", {.body = deep});
    server.answer("/noise", {.body = "\xff\xfe<p style='font-size:99999px'>\x01\xc3<table><img src='/noise'>"});

    for (const std::string& url : {server.url("/deep"), server.url("/noise"), server.url("/missing"), std::string()}) {
        view.request(url);
        settle();
    }

    // A page that loads adds one entry, its url; one that fails adds its code after that. The
    // server was given no answer for "/missing", hence -1011 behind its url.
    EXPECT_THAT(heard, ElementsAre(testing::_, testing::_, testing::_, "-1011", "", "-1009"));
}

} // namespace
} // namespace engine
