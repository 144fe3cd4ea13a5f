// A push's text, as it arrives: the first byte chooses whether the app is in front, where the push is shown and its
// "View" pressed, or the player opened the app from it, which opens its link at once. The rest is the text.
#include "rkgamekit/services/prompts/RKPush.hpp"
#include "support/FuzzSession.hpp"

namespace {

constexpr int kViewButton = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const bool inFront = input.byte() % 2 == 0;
    fuzz::Session session;
    session.config.settings.set("pushLinkBaseUrl", "https://go.example/");
    engine::Engine& engine = session.engine();
    rk::RKPush push({engine.runtime, engine.http, engine.alerts, engine.urls, engine.config.settings});

    engine.runtime.custom<engine::RemoteNotificationEvent>().emit(
        {.alert = input.rest(), .applicationState = inFront ? "active" : "inactive"});
    session.frames(2);
    if (inFront)
        engine.alerts.press(kViewButton);
    session.frames(2);
    return 0;
}
