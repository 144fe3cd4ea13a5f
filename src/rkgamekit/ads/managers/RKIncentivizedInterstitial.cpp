/*
 * Plays a rewarded video from one of the networks that have an offer at the moment of the call.
 * withOffer() asks the modules afresh each time and pairs the names with either weights or
 * backfill ranks, so the same list serves the weighted draw and the fallback.
 */
#include "rkgamekit/ads/managers/RKIncentivizedInterstitial.hpp"

#include "engine/Engine.hpp"
namespace rk {

void RKIncentivizedInterstitial::showIncentivizedInterstitial(IncentivizedResult result,
                                                              std::optional<bool> showCloseButton)
{
    auto choice = pickByWeight(services_.engine.random, withOffer(&Network::weight));
    // The fallback looks at the same networks through their backfill numbers, for when the weights
    // yield no choice.
    if (!choice)
        choice = pickByPriority(withOffer(&Network::backfill));

    if (choice)
        networks_.at(*choice).module->showIncentivizedInterstitial(std::move(result), showCloseButton);
    else
        services_.print("RKAds :: Warning :: No incentivized offer at the moment");
}

bool RKIncentivizedInterstitial::hasOfferAvailable() const
{
    // An offer counts whatever its network's weight, as the fallback may still play it.
    return !withOffer(&Network::weight).empty();
}

void RKIncentivizedInterstitial::addNetwork(const AdNetworkEntry& entry)
{
    if (!entry.isEnabled())
        return;
    if (auto* module = loadAdNetwork<IncentivizedNetwork>(services_, entry.name(), AdRole::incentivized)) {
        module->init(entry.networkParams(), {});
        networks_[entry.name()] = {module, entry.weight("incentivizedInterstitialWeight"),
                                   entry.number("incentivizedInterstitialBackfill", 0)};
        // The extra setup follows init, so a module can build on its network parameters being
        // there.
        module->additionalIncentivizedSetup(entry.incentivizedParams());
    }
}

AdCandidates RKIncentivizedInterstitial::withOffer(double Network::*number) const
{
    AdCandidates candidates;
    for (const auto& [name, network] : networks_)
        if (network.module->hasOfferAvailable())
            candidates.emplace_back(name, network.*number);
    return candidates;
}

} // namespace rk
