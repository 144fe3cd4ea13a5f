// The answers of the ad servers: the ads document, the answer of each web banner's server, the page of an HTML
// interstitial and the More Games page. The first byte chooses which of them the rest of the input is; the server
// answers every other address with it too. The library shows what it read and a finger taps it.
#include "rkgamekit/RKLibrary.hpp"
#include "support/FuzzServer.hpp"
#include "support/FuzzSession.hpp"

#include <array>

namespace {

enum class Answer { document, banner, interstitial, moreGames, count };

/// The web banners, each with the parameters that make it ask its server.
constexpr std::array kBanners{
    R"("webbanner_customHtml", "networkParams": {"requestUrl": "$/custom"})",
    R"("webbanner_customHtml", "networkParams": {"requestUrl": "$/custom", "requestType": "POST", "rawResponse": true})",
    R"("webbanner_inmobi", "networkParams": {"clientKey": "k"})",
    R"("webbanner_inneractive", "networkParams": {"clientKey": "k"})",
    R"("webbanner_tapit", "networkParams": {"zoneId": 5})",
    R"("webbanner_admob", "networkParams": {"publisherId": "p"})",
    R"("webbanner_herewead", "networkParams": {"channelId": "c"})",
    R"("webbanner_madvertise", "networkParams": {"clientToken": "t"})",
    R"("webbanner_houseads", "networkParams": [{"image": "$/ad.png", "target": "https://a.example/"}])"};

constexpr const char* kInterstitial =
    R"({"networks": [{"name": "html_interstitial", "enabled": true, "type": ["interstitial"], "weight": 1,
        "cache": true, "networkParams": {"requestUrl": "$/full"}}],
        "types": {"interstitials": {"Home": {"networks": ["html_interstitial"]}}}})";

void settle(fuzz::Session& session)
{
    for (int round = 0; round < 3; ++round) {
        session.frames(3);
        session.waitForNetwork();
    }
}

void tapAround(fuzz::Session& session)
{
    for (const engine::Point place : {engine::Point{160, 25}, engine::Point{160, 100}, engine::Point{298, 22}}) {
        session.host().tap(place);
        settle(session);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    fuzz::newServer();
    const auto answer = static_cast<Answer>(input.choice(static_cast<std::size_t>(Answer::count)));
    const std::size_t banner = input.choice(kBanners.size());
    const std::string body = input.rest();

    std::string document = "{}";
    if (answer == Answer::document)
        document = body;
    else if (answer == Answer::banner)
        document = fuzz::withServer(
            std::string(R"({"networks": [{"enabled": true, "type": ["banner"], "weight": 1, "name": )") +
            kBanners[banner] + "}]}");
    else if (answer == Answer::interstitial)
        document = fuzz::withServer(kInterstitial);
    auto& server = fuzz::server();
    server.answerOthers({.body = body, .contentType = "text/html"});
    server.answer("/ads.json", {.body = document, .contentType = "application/json"});

    fuzz::Session session;
    for (const char* host :
         {"inmobiHost", "inneractiveHost", "tapitHost", "admobHost", "hereweadHost", "madvertiseHost"})
        session.config.settings.set(host, server.url());
    rk::LibraryConfig config;
    config.ads = {.url = {.android = server.url("/ads.json")}, .noAdsCredit = "kCreditNoAds"};
    rk::RKLibrary library(session.engine(), std::move(config));
    settle(session);

    switch (answer) {
    case Answer::document:
        library.ads.showBanner();
        library.ads.showInterstitial("Home");
        break;
    case Answer::banner: library.ads.showBanner(); break;
    case Answer::interstitial: library.ads.showInterstitial("Home"); break;
    case Answer::moreGames: library.moreGames.open(server.url("/games")); break;
    case Answer::count: break;
    }
    settle(session);
    tapAround(session);
    library.ads.hideBanner();
    library.moreGames.close();
    settle(session);
    return 0;
}
