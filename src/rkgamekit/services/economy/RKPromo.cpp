/*
 * Downloads a JSON document of offers, turns each entry into an offer held in memory, and shows
 * one as an alert whose accept button hands the product to the shop. Control runs from `fetch`
 * through `receive` and `readOffer` to `displayPromo`, which checks the stored count before `show`
 * opens the alert. Offers live in `offers_` for the run, while their counts go to a file under the
 * offer's id, so two offers with one id share a count.
 */
#include "rkgamekit/services/economy/RKPromo.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/core/stores/RKTableToFile.hpp"
#include "rkgamekit/services/economy/RKProducts.hpp"
#include "rkgamekit/services/economy/RKShop.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rk {
namespace {

namespace json = engine::json;
using engine::Json;

constexpr std::string_view kInitPromotion = "InitPromotion";
// The place of the button in the list that `show` passes, counted from 1: refuse is first, accept
// second. Reordering that list means changing this.
constexpr int kAcceptButton = 2;

/// Nothing unless the whole list is sound: a price with an entry left out would be another price.
std::optional<CreditList> readCredits(const Json& list)
{
    // An empty object passes as an empty list. Null does not, so a record without `chargeCredits`
    // becomes a product without a price.
    if (!list.is_array() && list != Json::object())
        return std::nullopt;
    CreditList credits;
    for (const Json& entry : list) {
        const auto name = json::stringAt(entry, "name");
        const auto quantity = json::numberAt(entry, "quantity");
        if (!name || !quantity)
            return std::nullopt;
        credits.push_back({*name, *quantity});
    }
    return credits;
}

std::optional<RKProduct> readProduct(const Json& record)
{
    const auto name = json::stringAt(record, "name");
    const Json& grants = json::field(record, "purchaseCredits");
    // Absent grants are an empty list, but grants that cannot be read reject the whole product.
    const auto purchaseCredits = grants.is_null() ? CreditList() : readCredits(grants);
    if (!name || !purchaseCredits)
        return std::nullopt;
    return RKProduct{.name = *name,
                     .chargeCredits = readCredits(json::field(record, "chargeCredits")),
                     .purchaseCredits = *purchaseCredits,
                     .consumable = json::boolAt(record, "consumable").value_or(false)};
}

} // namespace

RKPromo::RKPromo(engine::Engine& engine, RKTableToFile& tableToFile, RKProducts& products, RKShop& shop,
                 std::optional<RKPromoConfig> config)
    : engine_(engine), tableToFile_(tableToFile), products_(products), shop_(shop), config_(std::move(config))
{
    fetch();
    engine_.runtime.system.connect(*this, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::resume)
            fetch();
    });
}

void RKPromo::displayPromo(std::string_view key)
{
    const auto found = offers_.find(key);
    if (found == offers_.end())
        return;
    const Offer& offer = found->second;

    Json counts = json::asObject(tableToFile_.read(kFileName));
    const double count = json::numberAt(json::field(counts, offer.id), "showCount").value_or(0);
    engine_.console.print(fmt::format("{}", count));
    // With a limit of 1, a count of 0 goes on and is stored as 1, and the next call stops here. A
    // limit of 0 never shows the offer.
    if (offer.limit >= 0 && count >= offer.limit)
        return;

    counts[offer.id] = {{"showCount", count + 1}};
    tableToFile_.write(counts, kFileName);
    show(offer);
}

void RKPromo::fetch()
{
    if (config_)
        engine_.http.get(lifetime(), config_->url, std::bind_front(&RKPromo::receive, this));
}

void RKPromo::receive(const engine::HttpResponse& response)
{
    // After a failed or empty answer the offers of an earlier fetch stay as they were, and no
    // alert opens.
    if (response.hasFailed() || response.body.empty())
        return;
    const Json document = json::parse(response.body);
    // Entries replace those of the same key; a key that the new document lacks keeps its old
    // offer.
    for (const auto& [key, entry] : json::asObject(document).items())
        if (entry.is_object())
            offers_[key] = readOffer(key, entry);
    displayPromo(kInitPromotion);
}

RKPromo::Offer RKPromo::readOffer(const std::string& key, const Json& entry)
{
    // An offer without an id is counted under its key.
    const Json& id = json::field(entry, "id");
    // A numeric id becomes its JSON text, so 7 counts under "7".
    return {.product = resolveProduct(json::field(entry, "product")),
            .text = json::stringAt(entry, "alertText").value_or(""),
            .id = id.is_number() ? json::encode(id) : json::asString(id).value_or(key),
            .limit = json::numberAt(entry, "limit").value_or(1),
            .acceptButton = json::stringAt(entry, "acceptButton").value_or("Yes!"),
            .refuseButton = json::stringAt(entry, "refuseButton").value_or("No, thanks.")};
}

std::optional<RKProduct> RKPromo::resolveProduct(const Json& nameOrRecord)
{
    // A full record is tried first and is added to the products, so reading an offer can change
    // the store. Otherwise the value must be the name of a known product. An offer left without a
    // product is still shown, and accepting it passes null to the shop.
    if (const auto product = readProduct(nameOrRecord))
        return products_.addNewProduct(*product);
    if (const auto name = json::asString(nameOrRecord); name && products_.hasCatalogue())
        if (const RKProduct* product = products_.getProduct(*name))
            return *product;
    return std::nullopt;
}

void RKPromo::show(const Offer& offer)
{
    // The product is copied into the handler because a later fetch may replace the offer while the
    // alert is open.
    const auto answered = [this, product = offer.product](int button) {
        if (button == kAcceptButton)
            shop_.buy(product ? &*product : nullptr);
    };
    engine_.alerts.showAlert("Special Offer", offer.text, {offer.refuseButton, offer.acceptButton},
                             engine::whileAlive(*this, answered));
}

} // namespace rk
