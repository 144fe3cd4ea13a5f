/*
 * Keeps the ad networks that can show a more-games screen and opens one of them by weighted draw.
 * addNetwork() ties each module's closing to the same notification that RKMoreGames posts for its
 * own panel, so listeners need not know which screen was up.
 */
#include "rkgamekit/ads/managers/RKAdsMoreGames.hpp"

#include "engine/Engine.hpp"

#include <algorithm>

namespace rk {

void RKAdsMoreGames::addNetwork(const AdNetworkEntry& entry)
{
    if (!entry.isEnabled())
        return;
    if (auto* module = loadAdNetwork<MoreGamesNetwork>(services_, entry.name(), AdRole::moreGames)) {
        module->init(entry.networkParams(), {});
        module->registerMoreGamesClosedListener(
            engine::whileAlive(*this, services_.notifications.signal(kMoreGamesClosedNotification)));
        networks_[entry.name()] = {module, entry.number("moreGamesWeight", 1)};
    }
}

void RKAdsMoreGames::showMoreGames()
{
    AdCandidates candidates;
    for (const auto& [name, network] : networks_)
        candidates.emplace_back(name, network.weight);
    if (const auto choice = pickByWeight(services_.engine.random, candidates))
        networks_.at(*choice).module->showMoreGames();
}

bool RKAdsMoreGames::hasMoreGamesNetwork() const
{
    // A network with a weight of 0 stays registered but does not count here.
    return std::ranges::any_of(networks_, [](const auto& entry) { return entry.second.weight > 0; });
}

} // namespace rk
