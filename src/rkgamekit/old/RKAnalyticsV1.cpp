/*
 * At construction it settles on an event log, starts it with the key of the configured store, and
 * then makes its guard the log of the current module too. After that, hits and uncaught errors
 * reach the log through that one guard.
 */
#include "rkgamekit/old/RKAnalyticsV1.hpp"

#include "engine/Engine.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

EventLog* phoneEventLog(engine::Engine& engine, const Platform& platform)
{
    return platform.ios || platform.android ? engine.nativeModules.find<EventLog>(EventLog::kName) : nullptr;
}

} // namespace

RKAnalyticsV1::RKAnalyticsV1(AnalyticsV1Services services)
    : service_(phoneEventLog(services.engine, services.platform)),
      guarded_(service_ ? *service_ : substitute_, services.engine.console, services.configRK.debug)
{
    services.engine.console.print("Using old analytics !!!");
    if (!service_)
        service_ = &substitute_;
    service_->init(services.config.storeKeys.of(services.configRK.store));

    // C++ exceptions carry no stack trace, so the message is all there is to report.
    services.engine.errors.unhandledError.connect(*this, [this](std::string_view message) {
        guarded_.logEvent("engineError", {{"error", std::string(message)}, {"stackTrace", ""}});
    });
    services.current.replaceEventLog(guarded_);
}

void RKAnalyticsV1::sendEventHit(const std::string& category, const std::string& action,
                                 const std::optional<std::string>& label, std::optional<double> value)
{
    // Category "level", action "win", no label and the value 2.5 give "level-win-2.5".
    std::string name = category + "-" + action;
    if (label)
        name += "-" + *label;
    if (value)
        name += fmt::format("-{}", *value);
    guarded_.logEvent(name, {});
}

void RKAnalyticsV1::sendSocialHit(const std::string& network, const std::string& action,
                                  const std::optional<std::string>& target)
{
    sendEventHit(network, action, target);
}

} // namespace rk
