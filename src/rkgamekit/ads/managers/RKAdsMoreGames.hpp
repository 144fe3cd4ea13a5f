// The networks that have a more-games screen of their own.
#pragma once

#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/AdModules.hpp"

#include <map>
#include <string>

namespace rk {

inline constexpr Notification<> kMoreGamesOpenedNotification{"kMoreGamesOpenedNotification"};
inline constexpr Notification<> kMoreGamesClosedNotification{"kMoreGamesClosedNotification"};

class RKAdsMoreGames : public engine::Tracked {
public:
    explicit RKAdsMoreGames(const AdServices& services) : services_(services) {}

    void addNetwork(const AdNetworkEntry& entry);
    /// Opens the screen of a network chosen by weight.
    void showMoreGames();
    bool hasMoreGamesNetwork() const;

private:
    struct Network {
        MoreGamesNetwork* module = nullptr;
        double weight = 1;
    };

    const AdServices& services_;
    std::map<std::string, Network> networks_;
};

} // namespace rk
