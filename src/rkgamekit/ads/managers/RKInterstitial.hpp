// Shows full-screen ads by screen name. Each screen's rule says how likely one is, how long must have passed since the
// last, and which networks may serve it; a network that has none hands over to the next by priority.
#pragma once

#include "rkgamekit/ads/AdDocument.hpp"
#include "rkgamekit/ads/AdModules.hpp"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rk {

inline constexpr Notification<> kRKInterstitialClickedEvent{"clickedInterstitial"};
inline constexpr Notification<> kRKInterstitialClosedEvent{"closedInterstitial"};

class RKInterstitial : public engine::Tracked {
public:
    /// Its rule serves every screen that has none of its own.
    static constexpr const char* kDefaultScreen = "defaultScreen";

    explicit RKInterstitial(const AdServices& services);

    /// A forced network is asked whatever the rule says.
    void showInterstitial(const std::string& screenName = kDefaultScreen,
                          std::optional<std::string> forcedNetwork = std::nullopt);
    void interstitialEnabled(bool isEnabled);

    void addNetwork(const AdNetworkEntry& entry);
    /// From screen name to rule. The networks come first, since a rule can override their numbers.
    void addScreensInfo(const engine::Json& screens);
    void setConfiguration(const engine::Json& settings);
    /// From now on only the dummy interstitial is shown.
    void setDebugMode(bool isDebug);

private:
    static constexpr double kNoCutOff = -1;

    struct Overrides {
        std::optional<double> weight;
        std::optional<double> backfillPriority;
    };

    struct Network {
        InterstitialNetwork* module = nullptr;
        double weight = 0;
        double backfillPriority = 1;
        bool cache = false;
        /// By screen name.
        std::map<std::string, Overrides> extraConfig;

        Overrides overridesFor(const std::string& screenName) const;
    };

    struct Rule {
        double probability = 1;
        std::vector<std::string> networks;
        /// The seconds that must lie between two attempts.
        double cutOffTimer = kNoCutOff;
    };

    void registerNetwork(const std::string& name, Network network, const engine::Json& params);
    std::vector<std::string> readNetworkList(const std::string& screenName, const engine::Json& list);
    const Rule& ruleFor(const std::string& screenName) const;
    /// Draws the rule's chance and looks at its cut-off. An attempt that passes is noted.
    bool mayAttempt(const Rule& rule);
    std::optional<std::string> weightedPick(const std::string& screenName) const;
    void ask(const std::string& networkName, const std::string& screenName);
    void backfill(const std::string& screenName, const std::string& failedNetwork);
    bool isWaiting() const { return guard_ && guard_->isLive(); }

    const AdServices& services_;
    std::map<std::string, Network> networks_;
    std::map<std::string, Rule> rules_;
    std::set<std::string> backfilled_;
    /// Runs while an answer is awaited, and ends the wait for a network that gives none.
    std::shared_ptr<RKPausableTimer> guard_;
    double cutOffTimer_ = kNoCutOff;
    double lastAttempt_ = -std::numeric_limits<double>::infinity();
    bool isDebug_ = false;
};

} // namespace rk
