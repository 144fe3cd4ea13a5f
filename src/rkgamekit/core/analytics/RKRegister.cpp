/*
 * Reports an installation over HTTP until a stored flag says that a request has succeeded. The
 * constructor runs registerInstall(), which reads the flag, and the response callback writes it.
 * The publishInstall_ notice does not wait for that response.
 */
#include "rkgamekit/core/analytics/RKRegister.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/core/analytics/RKNativeInfo.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

namespace rk {
namespace {

constexpr const char* kRKRegistered = "kRKRegistered";

} // namespace

RKRegister::RKRegister(engine::Engine& engine, RKSettingsFile& settings, const RKNativeInfo& nativeInfo,
                       std::optional<std::string> url, std::function<void()> publishInstall)
    : engine_(engine), settings_(settings), nativeInfo_(nativeInfo), url_(std::move(url)),
      publishInstall_(std::move(publishInstall))
{
    registerInstall();
}

void RKRegister::registerInstall()
{
    if (!settings_.readBool(kRKRegistered))
        sendRequest();
    if (publishInstall_)
        publishInstall_();
}

void RKRegister::sendRequest()
{
    if (!url_) {
        engine_.console.print("WARNING : RKRegister : register - no url found!");
        return;
    }
    const engine::HttpRequest request{.url = *url_, .headers = {{"User-Agent", nativeInfo_.getUserAgent()}}};
    // The flag is written only when a response has not failed, so a second call before then sends
    // another request, as does the next start after an error.
    engine_.http.request(lifetime(), request, [this](const engine::HttpResponse& response) {
        if (response.hasFailed())
            engine_.console.print("ERROR : RKRegister : registerListener - Register network request error!");
        else
            settings_.write(kRKRegistered, true);
    });
}

} // namespace rk
