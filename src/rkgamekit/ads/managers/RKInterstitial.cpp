/*
 * Decides whether a screen gets a full-screen ad, and asks one network at a time for it. An
 * unforced showInterstitial() passes the screen's rule in mayAttempt(), draws a network by weight
 * and hands it to ask(), which starts a guard timer and calls the module. A refusal that comes
 * while the guard runs leads to backfill(), which calls showInterstitial() again with a forced
 * network. Rules live in rules_ by screen, while a screen's own numbers for a network are stored
 * with that network.
 */
#include "rkgamekit/ads/managers/RKInterstitial.hpp"

#include "engine/Engine.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace rk {
namespace {

namespace json = engine::json;

constexpr double kDefaultProbability = 0.3;
constexpr double kGuardTime = 30'000;
constexpr const char* kDummyInterstitial = "dummyInterstitial";

// Used by the default screen and by screens whose info has no list. A name without a registered
// network is skipped when one is chosen.
const std::vector<std::string> kDefaultNetworks{
    "chartboost", "playhaven", "revmob",           "mopub",  "revmob_native", "vungle",     "mmedia",  "jumptap",
    "smaato",     "applovin",  kDummyInterstitial, "inmobi", "adx",           "mobilecore", "leadbolt"};

} // namespace

RKInterstitial::Overrides RKInterstitial::Network::overridesFor(const std::string& screenName) const
{
    const auto entry = extraConfig.find(screenName);
    // Empty overrides make the callers fall back on the network's general numbers.
    return entry == extraConfig.end() ? Overrides() : entry->second;
}

RKInterstitial::RKInterstitial(const AdServices& services)
    : services_(services), rules_{{kDefaultScreen, {kDefaultProbability, kDefaultNetworks}}}
{}

void RKInterstitial::showInterstitial(const std::string& screenName, std::optional<std::string> forcedNetwork)
{
    // A forced call is dropped too while an answer is awaited; nothing is queued.
    if (isWaiting())
        return services_.print("RKAds : WARNING : Already waiting for an interstitial, ignoring call");
    // This path skips the chance and the cut-off and leaves lastAttempt_ as it was.
    if (forcedNetwork)
        return ask(*forcedNetwork, screenName);
    if (!mayAttempt(ruleFor(screenName)))
        return;

    if (const auto choice = isDebug_ ? kDummyInterstitial : weightedPick(screenName))
        ask(*choice, screenName);
    else
        services_.print("RKAds :: Warning :: Trying to display interstitial with "
                        "no network enabled");
}

void RKInterstitial::interstitialEnabled(bool isEnabled)
{
    for (const auto& [name, network] : networks_)
        network.module->interstitialEnabled(isEnabled);
}

void RKInterstitial::addNetwork(const AdNetworkEntry& entry)
{
    if (isDebug_)
        return services_.print("RKInterstitial :: Warning :: Interstitial in Debug "
                               "Mode, will load only Dummy Module");
    if (entry.isEnabled())
        registerNetwork(entry.name(),
                        {.weight = entry.weight("interstitialWeight"),
                         .backfillPriority = entry.number("interstitialBackfillPriority", 1),
                         .cache = entry.wantsCache()},
                        entry.networkParams());
}

void RKInterstitial::addScreensInfo(const engine::Json& screens)
{
    for (const auto& [screenName, info] : json::asObject(screens).items()) {
        if (!info.is_object())
            continue;
        const engine::Json& list = json::field(info, "networks");
        // A screen without "prob" always passes the draw, and one without a list gets the default
        // networks. An entry for a known screen replaces its whole rule.
        const Rule rule{.probability = json::numberAt(info, "prob").value_or(1),
                        .networks = list.is_array() ? readNetworkList(screenName, list) : kDefaultNetworks,
                        .cutOffTimer = flagAt(info, "ignoreCutOff") ? kNoCutOff : cutOffTimer_};
        // Only networks registered by now can be told to cache, and only those that asked for it.
        for (const std::string& name : rule.networks)
            if (const auto network = networks_.find(name); network != networks_.end() && network->second.cache)
                network->second.module->cacheScreen(screenName);
        rules_[screenName] = rule;
    }
}

void RKInterstitial::setConfiguration(const engine::Json& settings)
{
    cutOffTimer_ = json::numberAt(settings, "cutOffTimer").value_or(kNoCutOff);
    // Every existing rule takes the new cut-off, one read with ignoreCutOff too, so that flag
    // holds only for screens read after this call.
    for (auto& [screenName, rule] : rules_)
        rule.cutOffTimer = cutOffTimer_;
}

void RKInterstitial::setDebugMode(bool isDebug)
{
    isDebug_ = isDebug;
    if (isDebug)
        registerNetwork(kDummyInterstitial, {.weight = 100}, {});
}

void RKInterstitial::registerNetwork(const std::string& name, Network network, const engine::Json& params)
{
    network.module = loadAdNetwork<InterstitialNetwork>(services_, name, AdRole::interstitial);
    if (!network.module)
        return;
    const auto posting = [this](Notification<> event) {
        return engine::whileAlive(*this, services_.notifications.signal(event));
    };
    network.module->init(params, {posting(kRKInterstitialClickedEvent), posting(kRKInterstitialClosedEvent)});
    // Registering a name again replaces its entry, and the screen overrides stored in it go as
    // well.
    networks_[name] = std::move(network);
}

std::vector<std::string> RKInterstitial::readNetworkList(const std::string& screenName, const engine::Json& list)
{
    std::vector<std::string> names;
    for (const engine::Json& element : list) {
        // An element is either a bare name or an object that can also carry a weight and a
        // priority for this screen.
        const auto name = element.is_object() ? json::stringAt(element, "name") : json::asString(element);
        if (!name)
            continue;
        // Overrides need a registered network to be stored in, but the name joins the list either
        // way.
        if (const auto network = networks_.find(*name); element.is_object() && network != networks_.end())
            network->second.extraConfig[screenName] = {json::numberAt(element, "interstitialWeight"),
                                                       json::numberAt(element, "interstitialBackfillPriority")};
        // A repeated name is kept once, so it does not enter the draw twice; of repeated objects
        // the last one's overrides hold.
        if (std::ranges::find(names, *name) == names.end())
            names.push_back(*name);
    }
    return names;
}

const RKInterstitial::Rule& RKInterstitial::ruleFor(const std::string& screenName) const
{
    // The constructor puts in the default screen's rule and nothing removes it, so the lookup
    // finds one for any name.
    return rules_.at(rules_.contains(screenName) ? screenName : kDefaultScreen);
}

bool RKInterstitial::mayAttempt(const Rule& rule)
{
    const double now = services_.engine.clock.now() / 1000;
    // With a probability of 0.3 a draw of 0.29 passes and 0.3 does not. Times are in seconds: with
    // a cut-off of 60, an attempt 59 seconds after the last is refused. The start value of minus
    // infinity lets the first attempt through, and a cut-off of -1 is below any time passed.
    if (services_.engine.random.uniform() >= rule.probability || now - lastAttempt_ < rule.cutOffTimer)
        return false;
    // The attempt counts from here, even if no network is found or none has an ad.
    lastAttempt_ = now;
    return true;
}

std::optional<std::string> RKInterstitial::weightedPick(const std::string& screenName) const
{
    AdCandidates candidates;
    for (const std::string& name : ruleFor(screenName).networks)
        if (const auto entry = networks_.find(name); entry != networks_.end())
            candidates.emplace_back(name, entry->second.overridesFor(screenName).weight.value_or(entry->second.weight));
    return pickByWeight(services_.engine.random, candidates);
}

void RKInterstitial::ask(const std::string& networkName, const std::string& screenName)
{
    const auto entry = networks_.find(networkName);
    // An unknown network leaves before the guard starts, so it does not block later calls.
    if (entry == networks_.end())
        return;

    // The answer holds its own request's guard, so that a late one cannot end the wait for another.
    guard_ = services_.later(*this, kGuardTime, [] {});
    const auto answer = [this, guard = guard_, networkName, screenName](bool shown) {
        // Read before the cancel, which ends the guard's life. Once the guard has run out, a late
        // refusal starts no backfill, while a late success is still announced.
        const bool wasAwaited = guard->isLive();
        // The wait has to end here, or the backfill's own showInterstitial() would be turned away
        // as a second request.
        guard->cancel();
        if (shown) {
            backfilled_.clear();
            services_.notifications.notify(kRKWillBlockUI);
        } else if (wasAwaited) {
            services_.later(*this, 1, [this, screenName, networkName] { backfill(screenName, networkName); });
        }
    };
    // The module is called from a timer, after showInterstitial() has returned, so its answer does
    // not arrive inside the caller's call.
    services_.later(*this, 0, [this, module = entry->second.module, screenName, answer] {
        module->showInterstitial(screenName, engine::whileAlive(*this, answer));
    });
}

void RKInterstitial::backfill(const std::string& screenName, const std::string& failedNetwork)
{
    AdCandidates candidates;
    for (const std::string& name : ruleFor(screenName).networks) {
        const auto entry = networks_.find(name);
        if (entry == networks_.end() || name == failedNetwork || backfilled_.contains(name))
            continue;
        const Network& network = entry->second;
        // The screen's own priority wins over the network's: with 1 in general and 5 for this
        // screen, 5 is used.
        candidates.emplace_back(name,
                                network.overridesFor(screenName).backfillPriority.value_or(network.backfillPriority));
    }

    const auto choice = pickByPriority(candidates);
    // With nobody left to try, the chain ends and the next failure starts with an empty set.
    if (!choice)
        return backfilled_.clear();
    // Passing the network as forced keeps the rule from being applied twice; a cut-off would
    // otherwise refuse this call, coming so soon after the noted attempt.
    showInterstitial(screenName, choice);
    backfilled_.insert(*choice);
}

} // namespace rk
