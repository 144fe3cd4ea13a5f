/*
 * Drives the library's ads from request to screen against a test server, and checks what was sent,
 * what was shown and which addresses were opened. Banner adapters are fetched from the loader by
 * name and asked directly, and their answers arrive as WebBannerResponse events that the fixture
 * collects in `pages`. Other tests go through the ads object or the page of more games and tap on
 * what appears. A test that wants an answer shown sets it on the server before asking and calls
 * settle() before looking.
 */
#include "rkgamekit/ads/AdsTest.hpp"
#include "rkgamekit/ads/web/AdmobAdapter.hpp"
#include "rkgamekit/ads/web/TapitAdapter.hpp"
#include "support/Screenshot.hpp"

namespace rk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The link is a block 300px high in a page without margin, so a tap at {160, 100} lands on it and
// one at {5, 400} falls below it. The address goes unescaped between single quotes, so it must not
// contain one itself.
std::string linkTo(const std::string& address)
{
    return "<body style='margin:0'><a style='display:block;height:300px' href='" + address + "'>Go</a></body>";
}

class WebAdsTest : public test::AdsTest {
protected:
    // The cast is to a reference, so a name that belongs to another type of adapter throws
    // std::bad_cast at once instead of yielding null. Name a derived adapter as the template
    // argument to reach methods that the banner base lacks.
    template <class Adapter = WebBannerAdapter>
    Adapter& adapter(const std::string& name, const std::string& params)
    {
        auto& found =
            dynamic_cast<Adapter&>(*lib().loader.require<AdNetwork>("rkgamekit.RKWebBanner.webbanner_" + name));
        found.init(engine::json::parse(params), {});
        // Assigning here replaces the subscription of an earlier call. Without that, a test that
        // asks for several adapters would find each response in `pages` more than once.
        listener_ = engine().runtime.custom<WebBannerResponse>().subscribe([this](const WebBannerResponse& response) {
            pages.push_back(response.available ? *response.htmlContent : "none");
        });
        return found;
    }

    // One entry for each response, in order of arrival. "none" marks a response without an ad,
    // while an empty string is an available ad whose HTML is empty.
    std::vector<std::string> pages;

private:
    // Declared after `pages`, so it is destroyed before the vector that its callback writes to.
    engine::Subscription listener_;
};

TEST_F(WebAdsTest, EachAdapterSendsItsRequestAndReadsTheAnswer)
{
    // `sent` and `page` are only parts of the expected text. `sent` is sought in method, target
    // and body joined by spaces, so a piece that ends in a space also shows where the target ends.
    struct Row {
        const char* name;
        std::string params;
        const char* path;
        const char* answer;
        const char* sent;
        const char* page;
    };
    // The outer JSON object is left open so that a row can add fields of its own before closing
    // it.
    const std::string custom = R"({"requestUrl": ")" + server.url("/custom") + R"(", "requestParams": {"q": "a&b c"})";
    // The order of the two inneractive rows matters: the first sends cid=0 and gets no page, but
    // the cid in its answer, `1&x=2`, comes back escaped as `1%26x%3D2` in the second row's
    // request. The customHtml rows differ in escaping too: the GET query carries `a%26b+c`, the
    // POST body the plain `a&b c`.
    const Row rows[] = {
        {"customHtml", custom + "}", "/custom", "Hi", "GET /custom?q=a%26b+c& ", "padding:0;\">Hi</body>"},
        {"customHtml", custom + R"(, "requestType": "POST", "rawResponse": true})", "/custom", "Hi",
         "POST /custom q=a&b c&", "Hi"},
        {"inmobi", R"({"clientKey": "k"})", "/showad.asm", R"(<AdURL>l?a&amp;"b</AdURL><ImageURL><p></ImageURL>)",
         "POST /showad.asm mk-siteid=k&u-id=", R"(<a href="l?a&amp;&quot;b"><img src="&lt;p&gt;"/>)"},
        {"inneractive", R"({"clientKey": "k"})", "/simpleM2M/clientRequestEnhancedHtmlAd",
         R"(id="inneractive-cid" value="1&x=2" <a href='l'><img src="p">)", "?aid=k&v=Sm2m-2.0.1&cid=0&ow=320&oh=53",
         "none"},
        {"inneractive", R"({"clientKey": "k"})", "/simpleM2M/clientRequestEnhancedHtmlAd",
         R"(id="inneractive-error" value="OK" <a href="l"><img src="x"><img id="iaAd" src="p">)", "&cid=1%26x%3D2&",
         R"(<a href="l"><img src="p"/>)"},
        {"tapit", R"({"zoneId": 5})", "/adrequest.php", R"({"type": "html", "html": "<a target=x>", "adHeight": "50"})",
         "/adrequest.php?zone=5&ua=Mozilla", "center\"><a target_disabled=x>"},
        {"tapit", R"({"enableAlertAds": false})", "/adrequest.php", R"({"type": "alert"})", "&client=iOS-SDK&", "none"},
        {"admob", R"({"publisherId": "p"})", "/mads/gma", R"(<html><head><meta name="viewport">)",
         "preqs=1&app_name=com.yourcompany", R"(<meta charset='utf-8'><meta name="viewport_disabled">)"},
        {"admob", R"({"test": true})", "/mads/gma", "no page", "&net=wi&adtest=on", "none"},
        {"herewead", R"({"channelId": "<c>"})", "/BannerOpr/GetBanner.aspx",
         "<imageSource><![CDATA[p]]></imageSource><clickUrl><![CDATA[l]]></clickUrl>",
         "<ChannelID>&lt;c&gt;</ChannelID>", R"(<a href="l"><img src="p"/>)"},
        {"herewead", "{}", "/BannerOpr/GetBanner.aspx", "<imageSource>p</imageSource><clickUrl>l</clickUrl>", "LIVE",
         "none"},
        {"madvertise", R"({"clientToken": "t"})", "/site/t", "Ad", "POST /site/t ua=Mozilla%2F5%2E0+", ">Ad</body>"}};

    for (const Row& row : rows) {
        server.answer(row.path, {.body = row.answer});
        adapter(row.name, row.params).requestAd();
        settle();
        // Rows can share a path, and the server keeps the requests of earlier rows, so only the
        // latest one belongs to this row.
        const auto request = server.requests(row.path).back();
        EXPECT_THAT(request.method + " " + request.target + " " + request.body, HasSubstr(row.sent));
        // Exchanging empties `pages`, so the next row starts clean and a second response to one
        // request would fail the match.
        EXPECT_THAT(std::exchange(pages, {}), ElementsAre(HasSubstr(row.page))) << row.name;
    }

    // The path and the adapter are those of the table's last row, which gave a page. Only the
    // status differs, so an error's body must not be shown as an ad.
    server.answer("/site/t", {.status = 500, .body = "Sorry"});
    adapter("madvertise", R"({"clientToken": "t"})").requestAd();
    settle();
    EXPECT_THAT(pages, ElementsAre("none"));
}

TEST_F(WebAdsTest, HouseAdsTakeTurnsAndOpenTheirEscapedLinks)
{
    // A real picture is served because the test later looks at the colour of a drawn pixel.
    server.answer("/ad.png", {.body = *engine().files.read("assets/Icon.png", engine::Directory::resources)});
    load(
        R"({"networks": [{"name": "webbanner_houseads", "enabled": true, "type": ["banner"], "weight": 1, "networkParams": [
        {"image": "$/ad.png", "target": "https://a.example/?x='1'&y", "weight": 100}, {"image": "$/ad.png", "target": "file:///etc/passwd"}]}]})");

    ads().showBanner();
    // The first ad is looked at straight away, the second after 30 seconds, when the banner has
    // moved on to it.
    for (const double untilItsTurn : {0, 30'000}) {
        wait(untilItsTurn);
        settle();
        // Neither black nor white at this point means that the picture itself is drawn, not an
        // empty banner or a blank page.
        EXPECT_THAT(test::Screenshot(host()).at({160, 25}),
                    testing::Not(testing::AnyOf(test::IsColor(engine::kBlack), test::IsColor(engine::kWhite))));
        tap({160, 25});
        settle();
    }

    // Both ads were tapped, but only the web address was opened, with its quotes and ampersand
    // intact. The `file:` target leads nowhere.
    EXPECT_THAT(opened, ElementsAre("https://a.example/?x='1'&y"));
    EXPECT_EQ(server.requests("/ad.png").size(), 2);
}

TEST_F(WebAdsTest, AnAnswerThatIsNoLongerWantedOpensNoPopup)
{
    server.answer("/custom", {.body = "Ad"});
    load(R"({"networks": [{"name": "webbanner_customHtml", "enabled": true, "type": ["banner"], "weight": 1,
             "networkParams": {"requestUrl": "$/custom"}}]})");

    ads().showBanner();
    // Hiding comes before settle(), so the answer arrives when the banner is no longer wanted.
    ads().hideBanner();
    settle();

    EXPECT_FALSE(isCovered());
}

TEST_F(WebAdsTest, AnHtmlInterstitialIsCachedClosedAndClicked)
{
    server.answer("/full", {.body = linkTo("https://shop.example/")});
    load(
        R"({"networks": [{"name": "html_interstitial", "enabled": true, "type": ["interstitial"], "weight": 1, "cache": true,
             "networkParams": {"requestUrl": "$/full"}}], "types": {"interstitials": {"Home": {"networks": ["html_interstitial"]}}}})");
    // These are references to running counters, taken before the ads are shown and read at the
    // end.
    const int& clicks = count(kRKInterstitialClickedEvent);
    const int& closes = count(kRKInterstitialClosedEvent);

    int pinches = 0;
    engine().stage.pinch.connect(engine().stage, [&](const engine::PinchEvent&) {
        ++pinches;
        return true;
    });

    // The first round leaves by the close button, the second by the link. In both, a tap and a
    // pinch at {5, 400} must neither dismiss the ad nor reach the stage below.
    for (const engine::Point place : {kCloseButton, engine::Point{160, 100}}) {
        ads().showInterstitial("Home");
        settle();
        tap({5, 400});
        engine().sendPinch({5, 400}, 1.15);
        EXPECT_TRUE(isCovered());
        EXPECT_EQ(pinches, 0) << "the game under the ad hears no wheel";
        tap(place);
        settle();
        EXPECT_FALSE(isCovered());
    }
    // The same pinch now arrives, which shows that the zero counted above came from the ad and not
    // from a handler that never worked.
    engine().sendPinch({5, 400}, 1.15);
    EXPECT_EQ(pinches, 1);
    ads().showInterstitial("Home");
    ads().ignorePendingInterstitial();
    settle();

    EXPECT_FALSE(isCovered());
    // Leaving by the link counts as a click and not as a close as well, so two rounds give one of
    // each.
    EXPECT_EQ(std::pair(closes, clicks), std::pair(1, 1));
    EXPECT_THAT(opened, ElementsAre("https://shop.example/"));
    // Three calls to showInterstitial share one request, because the network is set to cache.
    EXPECT_EQ(server.requests("/full").size(), 1);
}

TEST_F(WebAdsTest, ATallAdOrAnAlertShowsByItselfAndCanBeLeft)
{
    load("{}");
    auto& tapit = adapter<TapitAdapter>("tapit", R"({"swapButtons": true})");
    std::vector<std::string> heard;
    const auto answerWith = [&](const engine::Json& ad) { server.answer("/adrequest.php", {.body = ad.dump()}); };
    // The absurd size checks that the close button can still be reached at its usual place.
    answerWith({{"type", "banner"}, {"html", linkTo("https://tall.example/")}, {"adWidth", 1e9}, {"adHeight", 1e9}});

    tapit.requestAd();
    settle();
    tap(kCloseButton);
    EXPECT_FALSE(isCovered());

    tapit.requestInterstitialAds(10, 100, [&](std::string_view news) { heard.emplace_back(news); });
    settle();
    tap({100, 150});
    answerWith(
        {{"type", "alert"}, {"calltoaction", "Yes"}, {"declinestring", "No"}, {"clickurl", "https://alert.example/"}});
    tapit.requestAlertAds();
    settle();
    // With `swapButtons` on, this press is the one that leads to the alert's click address.
    engine().alerts.press(1);

    EXPECT_THAT(heard, ElementsAre("displaying", "adclicked"));
    EXPECT_THAT(opened, ElementsAre("https://tall.example/", "https://alert.example/"));
    // Of the three requests only one reaches the banner's listener, and it reports an available ad
    // with empty HTML, since the ad appears by itself and not in the banner.
    EXPECT_THAT(pages, ElementsAre(""));
    EXPECT_FALSE(isCovered());
}

TEST_F(WebAdsTest, AdmobsOwnLinksClickAndOpenOnce)
{
    load("{}");
    int closes = 0;
    const auto mayLoad = adapter<AdmobAdapter>("admob", "{}").customWebPopupListener("/tmp/ad.html", [&] { ++closes; });

    // The listener returns whether the popup may load an address itself. The ad's own file still
    // counts as its own with a query behind it.
    EXPECT_TRUE(mayLoad("file:///tmp/ad.html?1") && mayLoad(server.url("/more")));
    // `||` yields false only when both calls do, so both addresses are tried. The second merely
    // mentions the ad's file in its query, so it is refused as a page and appears in `opened`
    // instead.
    EXPECT_FALSE(mayLoad("file:///etc/passwd") || mayLoad("https://evil.example/?file:///tmp/ad.html"));
    // Each message is sent twice, yet the click is to be counted once and the shop opened once.
    // The click's address arrives with its separator as `&amp;` and its question mark as `%3F`,
    // and still has to reach /count.
    for (int time = 0; time < 2; ++time) {
        mayLoad("gmsg://ads/click?a=1&amp;u=" + server.url("/count%3Fn=1"));
        mayLoad("gmsg://ads/open?u=https%3A%2F%2Fshop.example");
    }
    settle();

    EXPECT_EQ(server.requests("/count").size(), 1);
    EXPECT_THAT(opened, ElementsAre("https://evil.example/?file:///tmp/ad.html", "https://shop.example"));
    EXPECT_EQ(closes, 2);
}

TEST_F(WebAdsTest, MoreGamesOpensStoreLinksInTheStoresApp)
{
    load("{}");
    const int& closes = count(kMoreGamesClosedNotification);
    // Store pages are turned into the address of the store's app, and the stray `?x` at the end of
    // the first is dropped. `app:close` closes the page and opens nothing.
    for (const char* link : {"https://play.google.com/store/apps/details?id=some.app&hl=en?x",
                             "https://itunes.apple.com/app/id1", "app:close"}) {
        server.answer("/games", {.body = linkTo(link)});
        lib().moreGames.open(server.url("/games"));
        settle();
        tap({160, 100});
    }
    lib().moreGames.open(server.url("/games"));
    tap(kCloseButton);
    // The tap before has already asked for the page to close. Together the two add one to
    // `closes`: three from the loop and one from here make four.
    lib().moreGames.close();

    EXPECT_THAT(opened, ElementsAre("market://details?id=some.app&hl=en", "itms-apps://itunes.apple.com/app/id1"));
    EXPECT_EQ(closes, 4);
}

TEST_F(WebAdsTest, MoreGamesWithoutAConnectionSaysSoAndCloses)
{
    libraryConfig.configRK.store = RKStore::amazon;
    lib().moreGames.open();
    wait(100);
    // An ASSERT, because the next line dereferences the alert and must not run on null.
    ASSERT_NE(engine().alerts.current(), nullptr);
    EXPECT_THAT(engine().alerts.current()->message, HasSubstr("no connection"));
    wait(1000);
    EXPECT_FALSE(isCovered());

    lib().moreGames.open(server.url("/games"));
    settle();
    // The store set at the start of the test goes into the address as its short name.
    EXPECT_EQ(server.requests("/games").at(0).target, "/games?store=amz");
}

} // namespace
} // namespace rk
