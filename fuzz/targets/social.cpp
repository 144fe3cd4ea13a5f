// The social network's answers, as each client reads them: the current one and the service over it, and both
// earlier versions, which a game reaches by their versioned names. The network answers every request and dialog
// with the input, as a failure or not as the first byte says; the pictures that the clients download come from the
// server, which answers with the input too.
#include "engine/native/SocialNetwork.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/old/RKFBV1.hpp"
#include "rkgamekit/old/RKFBV2.hpp"
#include "support/FuzzServer.hpp"
#include "support/FuzzSession.hpp"

namespace {

// `count` must stay last, as it bounds the choice made from the input.
enum class Client { current, first, second, count };

/// Answers one frame after it is asked, as a native module does.
class FuzzedNetwork final : public engine::SocialNetwork {
public:
    FuzzedNetwork(engine::Timers& timers, bool failsAll, std::string text)
        : timers_(timers), failsAll_(failsAll), text_(std::move(text))
    {}

    void login(const std::string&, const std::vector<std::string>&, SessionListener listener) override
    {
        // A login succeeds even when `failsAll_` is set, so the requests that follow are made with
        // a session and their failures are met as well.
        later([listener] { listener({engine::SessionPhase::login, "t0ken"}); });
    }
    void logout(SessionListener listener) override
    {
        later([listener] { listener({engine::SessionPhase::logout}); });
    }
    void request(const std::string&, engine::HttpMethod, const engine::SocialParams&,
                 ResponseListener listener) override
    {
        answer(std::move(listener));
    }
    void showDialog(const std::string&, const engine::SocialParams&, ResponseListener listener) override
    {
        answer(std::move(listener));
    }
    void publishInstall(const std::string&) override {}
    // Addresses that a client builds on this one lead to the local server, whose default answer is
    // the input.
    std::string graphAddress() const override { return fuzz::server().url("/"); }

private:
    void answer(ResponseListener listener)
    {
        // The listener and the response are copied into the callback, which needs nothing of this
        // object when the timer fires.
        later([listener, response = engine::SocialResponse{failsAll_, text_}] { listener(response); });
    }
    // A delay of zero still goes through the timers, so a listener runs in a later frame and not
    // inside the call that asked. A client therefore sees its own call return first.
    void later(std::function<void()> then) { timers_.performWithDelay({}, 0, std::move(then)); }

    // Held by reference: these are the session's timers, and the session must outlive the module.
    engine::Timers& timers_;
    bool failsAll_;
    std::string text_;
};

void settle(fuzz::Session& session)
{
    // An answer can start a further request or a download, so frames and waiting alternate. Three
    // rounds, nine frames in all, let a short chain of such steps run out.
    for (int round = 0; round < 3; ++round) {
        session.frames(3);
        session.waitForNetwork();
    }
}

void useCurrent(fuzz::Session& session, rk::RKLibrary& library)
{
    rk::RKFB& fb = library.fb;
    const rk::JsonCallback ignore = [](const std::optional<engine::Json>&) {};
    fb.login({}, rk::RKFB::basicPermissions);
    // The login is answered only in a later frame, so without this the requests below would go out
    // before the session exists.
    settle(session);
    fb.getUserInfo(ignore);
    fb.getUserFriends(ignore);
    fb.getUserFriendsWithApp(ignore);
    fb.getScore(ignore);
    fb.setScore(7);
    fb.getReceivedRequests(ignore);
    fb.getPlatformInfo();
    fb.showRequestDialog({{"message", "hi"}});
    fb.postToWall({{"message", "hi"}});
    fb.getPicture({.width = 50, .height = 50}, [](const auto&) {});
    settle(session);
    // The service starts once the client has logged in and its own requests are answered, so it
    // works over a session that is already open.
    library.fbService.start();
    library.fbService.fetchUserInfo();
    library.fbService.fetchInboundRequests();
    library.fbService.fetchPicture();
    settle(session);
    // Deleting waits for the fetch above to settle, so it works on whatever requests the service
    // read out of the input.
    library.fbService.deleteAllInboundRequests();
    settle(session);
}

void useFirst(fuzz::Session& session, rk::RKLibrary& library)
{
    const auto fb = library.loader.require<rk::RKFBV1>("RKFB-v1");
    if (!fb)
        return;
    // Callbacks of this version take the JSON itself, where the later clients pass an optional
    // that may be empty.
    const rk::FBV1Callback ignore = [](const engine::Json&) {};
    fb->login();
    settle(session);
    fb->getUserInfo(ignore);
    fb->getUserFriends(ignore);
    fb->getUserFriendsWithApp(ignore);
    fb->likeObject("1", ignore);
    fb->setScore(7);
    fb->completeAchievement("https://a.example/");
    fb->postToWall({{"message", "hi"}}, ignore);
    settle(session);
}

void useSecond(fuzz::Session& session, rk::RKLibrary& library)
{
    const auto fb = library.loader.require<rk::RKFBV2>("RKFB-v2");
    if (!fb)
        return;
    const rk::JsonCallback ignore = [](const std::optional<engine::Json>&) {};
    fb->login();
    settle(session);
    fb->getUserInfo(ignore);
    fb->getUserFriends(ignore);
    fb->getScore(ignore);
    fb->getReceivedRequests(ignore);
    fb->getPicture({.width = 50, .height = 50}, [](const auto&) {});
    settle(session);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    // The order of reading is part of the input's format: client, failure flag, then the text.
    // `rest` comes last because it takes what remains.
    const auto client = static_cast<Client>(input.choice(static_cast<std::size_t>(Client::count)));
    const bool failsAll = input.byte() % 2;
    const std::string text = input.rest();
    // The fresh server is set up before the session, so no download can be asked of it before it
    // has its answer.
    fuzz::newServer().answerOthers({.body = text});

    fuzz::Session session;
    // The module is added before the library is built, so the clients find it however early they
    // look.
    session.engine().nativeModules.add(engine::SocialNetwork::kModuleName,
                                       std::make_shared<FuzzedNetwork>(session.engine().timers, failsAll, text));
    rk::LibraryConfig config;
    config.fb.appId = "4711";
    rk::RKLibrary library(session.engine(), std::move(config));
    switch (client) {
    case Client::current: useCurrent(session, library); break;
    case Client::first: useFirst(session, library); break;
    case Client::second: useSecond(session, library); break;
    // Listed so that the switch covers the whole enum without a default, which lets a compiler
    // warn when a client is added but not handled.
    case Client::count: break;
    }
    session.frames(2);
    return 0;
}
