// The answers of servers that the library reads at its start and as it resumes: the analytics' sample rate, the
// offers and the registration. The first byte chooses which of them the rest of the input is.
#include "rkgamekit/RKLibrary.hpp"
#include "support/FuzzServer.hpp"
#include "support/FuzzSession.hpp"
#include "support/RecordingTracker.hpp"

namespace {

// `count` is no answer but the number of them, so it must stay last.
enum class Answer { sampleRate, offers, registration, count };

// Takes its addresses from the present server, so it must be called after `newServer`.
rk::LibraryConfig configuration()
{
    auto& server = fuzz::server();
    rk::LibraryConfig config;
    config.analytics.url = server.url("/rate");
    config.analytics.propertyId = rk::PerStore<std::string>{.android = "UA-1", .iOS = "UA-2"};
    config.credits = rk::RKCreditsConfig{{"coin", 10}};
    config.products = rk::RKProductsConfig{
        {"skin", {.chargeCredits = rk::CreditList{{"coin", 4}}, .purchaseCredits = {{"skin", 1}}}}};
    config.configRKPromo = {server.url("/offers.json")};
    // Both stores get an address, and the fuzzer serves the same answer at each, so the input is
    // there whichever is asked.
    config.registration = {.android = server.url("/google"), .iOS = server.url("/apple")};
    return config;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    // The byte is taken modulo 3: a 4 gives 1, the offers. An empty input gives the sample rate
    // with an empty body.
    const auto answer = static_cast<Answer>(input.choice(static_cast<std::size_t>(Answer::count)));
    const std::string body = input.rest();
    auto& server = fuzz::newServer();
    server.answerOthers({.status = 404});
    // Only the paths of the chosen kind carry the input; the others answer 404, so a run tries one
    // reader at a time.
    for (const auto& [path, kind] : {std::pair{"/rate", Answer::sampleRate}, std::pair{"/offers.json", Answer::offers},
                                     std::pair{"/google", Answer::registration}})
        server.answer(path, kind == answer ? test::LoopbackServer::Answer{.body = body}
                                           : test::LoopbackServer::Answer{.status = 404});

    fuzz::Session session;
    // Added before the library is built, so that the tracker is already there when the library
    // starts.
    session.engine().nativeModules.add(test::RecordingTracker::kName, std::make_shared<test::RecordingTracker>());
    rk::RKLibrary library(session.engine(), configuration());
    session.waitForNetwork();
    session.frames(2);

    switch (answer) {
    // The offers need more than the start: alerts are pressed, a promotion is shown, and the
    // resume gives the library cause to read again, with a wait for those requests. The other
    // kinds are done with the start alone.
    case Answer::offers:
        session.engine().alerts.press(1);
        library.promo.displayPromo("InitPromotion");
        session.frames(2);
        session.engine().alerts.press(2);
        session.engine().sendSystemEvent(engine::SystemEvent::resume);
        session.waitForNetwork();
        break;
    case Answer::sampleRate:
    case Answer::registration:
    case Answer::count: break;
    }
    // Two last frames let work left over from the steps above run before the library and then the
    // session are destroyed.
    session.frames(2);
    return 0;
}
