// Which network stands behind each name of the ads document, and in which roles.
#pragma once

#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/ads/AdServices.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rk {

enum class AdRole { banner, webBanner, interstitial, incentivized, moreGames };

/// Tells the loader how to make every network of the library, each under its module path.
void defineAdModules(const AdServices& services);

/// The network of that name, if it plays that role. The loader keeps it for the whole run.
AdNetwork* loadAdNetwork(const AdServices& services, std::string_view name, AdRole role);

template <class Role>
Role* loadAdNetwork(const AdServices& services, std::string_view name, AdRole role)
{
    return dynamic_cast<Role*>(loadAdNetwork(services, name, role));
}

/// Names with their weights.
using AdCandidates = std::vector<std::pair<std::string, double>>;

/// One of those whose weight is above 0, with a chance in proportion to it.
std::optional<std::string> pickByWeight(engine::Random& random, const AdCandidates& candidates);
/// Of those whose number is above 0, the last with the lowest.
std::optional<std::string> pickByPriority(const AdCandidates& candidates);

} // namespace rk
