// Named counters in a file of their own: a currency, attempts, a right such as playing without ads.
// A balance has no bounds, and may go below 0.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rk {

/// The balances of a first run.
using RKCreditsConfig = std::map<std::string, double>;

class RKCredits {
public:
    static constexpr const char* kFileName = "RKCreditsFile.json";

    /// Reads the file and runs `init`. From then on the file is also saved on suspend and on exit.
    RKCredits(engine::Runtime& runtime, engine::Console& console, RKTableToFile& tableToFile,
              std::optional<RKCreditsConfig> config);

    /// Adds the configured credits that are missing, and saves.
    void init();

    /// 0 for a name without a balance.
    double getCredits(std::string_view name) const;
    void setCredits(std::string_view name, double value, SaveMode mode = SaveMode::save);
    /// These two give the new balance.
    double addCredits(std::string_view name, double quantity = 1, SaveMode mode = SaveMode::save);
    double removeCredits(std::string_view name, double quantity = 1, SaveMode mode = SaveMode::save);

    void saveCredits();

    /// Every balance, as a purchase writes them all at once.
    const engine::Json& balances() const { return balances_; }
    /// Puts back what `balances` gave, without saving, when a purchase could not be made.
    void restoreBalances(engine::Json balances) { balances_ = std::move(balances); }

private:
    std::optional<double> balanceOf(std::string_view name) const;

    engine::Console& console_;
    RKTableToFile& tableToFile_;
    std::optional<RKCreditsConfig> config_;
    engine::Json balances_;
    engine::Subscription systemListener_;
};

} // namespace rk
