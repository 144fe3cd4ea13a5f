// Special offers from a remote document: an alert proposes a product, as often as the offer's limit allows.
// The document is fetched at the start and on every resume, and its "InitPromotion" is shown each time.
#pragma once

#include "engine/base/Json.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/base/Signal.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/fwd.hpp"
#include "rkgamekit/services/economy/RKProduct.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

struct RKPromoConfig {
    std::string url;
};

class RKPromo : public engine::Tracked {
public:
    /// Holds how often each offer has been shown.
    static constexpr const char* kFileName = "RKPromo.json";

    /// Without a configuration nothing is fetched or shown.
    RKPromo(engine::Engine& engine, RKTableToFile& tableToFile, RKProducts& products, RKShop& shop,
            std::optional<RKPromoConfig> config);

    /// Shows the offer of that key, if there is one and its limit allows. It counts before the player answers.
    void displayPromo(std::string_view key);

private:
    struct Offer {
        std::optional<RKProduct> product;
        std::string text;
        std::string id;
        /// A negative one is none.
        double limit = 1;
        std::string acceptButton;
        std::string refuseButton;
    };

    void fetch();
    void receive(const engine::HttpResponse& response);
    Offer readOffer(const std::string& key, const engine::Json& entry);
    std::optional<RKProduct> resolveProduct(const engine::Json& nameOrRecord);
    void show(const Offer& offer);

    engine::Engine& engine_;
    RKTableToFile& tableToFile_;
    RKProducts& products_;
    RKShop& shop_;
    std::optional<RKPromoConfig> config_;
    std::map<std::string, Offer, std::less<>> offers_;
};

} // namespace rk
