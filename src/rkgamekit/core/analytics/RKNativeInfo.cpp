/*
 * Supplies the user agent text: the native module's own answer when it has one, else a fixed
 * browser text of a phone.
 */
#include "rkgamekit/core/analytics/RKNativeInfo.hpp"

#include "rkgamekit/core/RKDevices.hpp"
#include "rkgamekit/core/RKNativeBridge.hpp"
#include "rkgamekit/core/analytics/AnalyticsModules.hpp"

namespace rk {
namespace {

constexpr const char* kAndroidUserAgent = "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) "
                                          "AppleWebKit/533.1 (KHTML, like Gecko) Version/4.0 Mobile Safari/533.1";
constexpr const char* kIPhoneUserAgent = "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) "
                                         "AppleWebKit/533.17.9 (KHTML, like Gecko) Version/5.0.2 Mobile/8F190 "
                                         "Safari/6533.18.5";

} // namespace

RKNativeInfo::RKNativeInfo(engine::Engine& engine, const Platform& platform)
    : native_(loadNativeModule<UserAgentSource>(engine, UserAgentSource::kName)), isAndroid_(platform.android)
{}

std::string RKNativeInfo::getUserAgent() const
{
    // Without the module the platform is not consulted, and the iPhone text is returned.
    // isAndroid_ counts only when the module is there but its answer is empty.
    if (!native_)
        return kIPhoneUserAgent;
    if (std::string userAgent = native_->getUserAgent(); !userAgent.empty())
        return userAgent;
    return isAndroid_ ? kAndroidUserAgent : kIPhoneUserAgent;
}

} // namespace rk
