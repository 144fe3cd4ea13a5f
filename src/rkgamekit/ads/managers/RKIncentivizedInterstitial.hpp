// Plays rewarded videos: from a network chosen by weight among those that have an offer, else by backfill rank.
#pragma once

#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/AdModules.hpp"

#include <map>
#include <optional>
#include <string>

namespace rk {

class RKIncentivizedInterstitial {
public:
    explicit RKIncentivizedInterstitial(const AdServices& services) : services_(services) {}

    /// With no offer anywhere, `result` is never called.
    void showIncentivizedInterstitial(IncentivizedResult result, std::optional<bool> showCloseButton);
    bool hasOfferAvailable() const;

    void addNetwork(const AdNetworkEntry& entry);
    void setConfiguration(const engine::Json&) { services_.print("Nothing for now"); }

private:
    struct Network {
        IncentivizedNetwork* module = nullptr;
        double weight = 0;
        double backfill = 0;
    };

    AdCandidates withOffer(double Network::*number) const;

    const AdServices& services_;
    std::map<std::string, Network> networks_;
};

} // namespace rk
