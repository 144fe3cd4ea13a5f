#include "rkgamekit/services/prompts/RKRating.hpp"

#include "engine/Engine.hpp"
#include "engine/net/Url.hpp"
#include "engine/time/Date.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace rk {
namespace {

namespace json = engine::json;
using engine::Json;

constexpr const char* kApplicationRated = "kApplicationRated";
constexpr const char* kRatingCanceled = "kRatingCanceled";

enum Button { kRate = 1, kLater, kNever };

Json recordOf(const engine::Date& date)
{
    return {{"year", date.year}, {"month", date.month}, {"day", date.day},   {"hour", date.hour},  {"min", date.min},
            {"sec", date.sec},   {"wday", date.wday},   {"yday", date.yday}, {"isdst", date.isdst}};
}

/// When the date trigger is due, in seconds since 1970.
std::optional<double> promptTime(const Json& status)
{
    const Json& record = json::field(status, kEventDays);
    const auto at = [&record](std::string_view key) { return json::intAt(record, key); };
    if (!at("year") || !at("month") || !at("day"))
        return std::nullopt;
    return engine::localTime(
        {*at("year"), *at("month"), *at("day"), at("hour").value_or(0), at("min").value_or(0), at("sec").value_or(0)});
}

} // namespace

RKRating::RKRating(engine::Engine& engine, RKSettingsFile& settings, RKAnalytics& analytics, const RKConfig& configRK,
                   RKRatingConfig config)
    : engine_(engine), settings_(settings), analytics_(analytics), configRK_(configRK), config_(std::move(config))
{
    if (config_.daysToPrompt && !promptTime(status())) {
        resetDaysEvent();
        settings_.save(); // The days count from the first run, however that run ends.
    }
    engine_.runtime.system.connect(*this, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::start || event == engine::SystemEvent::resume)
            logEvent(kEventUses);
    });
}

std::optional<std::string> RKRating::logEvent(const std::string& name, std::optional<double> value)
{
    const double next = json::numberAt(status(), name).value_or(0) + 1;
    status()[name] = value.value_or(next);
    return checkConditionsAndDisplay();
}

std::optional<std::string> RKRating::checkConditionsAndDisplay()
{
    auto trigger = dueTrigger();
    if (trigger)
        displayRateAlert(*trigger);
    return trigger;
}

void RKRating::displayRateAlert(const std::string& trigger)
{
    if (isClosed() || isAsking_)
        return;
    isAsking_ = true;

    engine::Alert alert{.title = config_.title,
                        .message = config_.message,
                        .buttons = {config_.rateButton, config_.rateLaterButton},
                        .backKeyAnswer = engine::Alert::kNoButton};
    if (config_.rateCancelButton)
        alert.buttons.push_back(*config_.rateCancelButton);
    engine_.alerts.show(std::move(alert),
                        engine::whileAlive(*this, std::bind_front(&RKRating::answered, this, trigger)));
}

void RKRating::rate()
{
    const bool isAmazon = configRK_.store == RKStore::amazon;
    const bool wasShown = engine_.ratingPopup.show({.iOSAppId = configRK_.appstoreID,
                                                    .nookAppEAN = configRK_.nookAppEAN,
                                                    .androidAppPackageName = configRK_.androidBundle,
                                                    .supportedAndroidStores = {isAmazon ? "amazon" : "google"}});
    if (!wasShown && isAmazon)
        engine_.openURL(engine::url::withQuery(config_.amazonStoreUrl, {{"p", configRK_.androidBundle}}));

    status()[kApplicationRated] = true;
    settings_.save();
}

bool RKRating::didRate() const
{
    return json::boolAt(status(), kApplicationRated).value_or(false);
}

void RKRating::cancelRate()
{
    status()[kRatingCanceled] = true;
    settings_.save();
}

void RKRating::reset()
{
    for (const char* name : {kApplicationRated, kRatingCanceled, kEventUses})
        resetEvent(name);
    for (const auto& event : config_.customEvents)
        resetEvent(event.first);
    resetDaysEvent();
}

void RKRating::resetEvent(const std::string& name)
{
    status().erase(name);
}

void RKRating::resetDaysEvent()
{
    resetEvent(kEventDays);
    if (config_.daysToPrompt) {
        engine::Date date = engine::localDate(engine_.clock.wallTime());
        date.day += *config_.daysToPrompt;
        status()[kEventDays] = recordOf(date);
    }
}

Json& RKRating::status() const
{
    return settings_.record(kRKRatingStatus);
}

bool RKRating::isClosed() const
{
    return didRate() || json::boolAt(status(), kRatingCanceled).value_or(false);
}

std::optional<std::string> RKRating::dueTrigger() const
{
    if (isClosed())
        return std::nullopt;
    if (const auto time = promptTime(status()); time && *time <= engine_.clock.wallTime())
        return kEventDays;
    if (config_.usesToPrompt && json::intAt(status(), kEventUses) == config_.usesToPrompt)
        return kEventUses;
    for (const auto& [name, values] : config_.customEvents)
        if (const auto value = json::numberAt(status(), name); value && std::ranges::count(values, *value) > 0)
            return name;
    return std::nullopt;
}

void RKRating::answered(const std::string& trigger, int button)
{
    isAsking_ = false;
    const auto report = [this](const char* label) { analytics_.sendEventHit("RK-General", "Rating", label); };
    if (button == kRate) {
        rate();
        report("Ok");
    } else if (button == kLater) {
        if (trigger == kEventDays)
            resetDaysEvent();
        else
            resetEvent(trigger);
        report("Later");
    } else if (button == kNever) {
        cancelRate();
        report("Never");
    }
}

} // namespace rk
