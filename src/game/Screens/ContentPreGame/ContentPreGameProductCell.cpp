/*
 * Offers one product as a picture with a button that buys it for credits or gives it back. A tap
 * only asks the shop; the button changes when a purchase or refund is announced and update reads
 * the product's state again. That keeps the cell in step with changes made elsewhere too, but only
 * between onStart and onStop, while it listens.
 */
#include "game/Screens/ContentPreGame/ContentPreGameProductCell.hpp"

#include "engine/base/Error.hpp"
#include "game/GeneralStylesheet.hpp"

#include <fmt/format.h>

namespace game {
namespace {

const rk::SpriteSheet kProductSheet = sheetIn("ContentPreGame", "ProductCell");
constexpr engine::Size kCellSize{65, 65};

} // namespace

ContentPreGameProductCell::ContentPreGameProductCell(rk::RKLibrary& lib, const ProductCellParams& params)
    : RKGameObject(lib.objects, params.gameObjectNotifications), lib_(lib),
      product_(lib.products.getProduct(params.productName))
{
    // Checked before anything else, since the price, the button's handlers and update all
    // dereference the pointer.
    if (!product_)
        throw engine::Error("ERROR : ContentPreGameProductCell : there is no product " + params.productName);

    mask = engine::Mask{.size = kCellSize};
    insert(lib.style.newImage(kProductSheet.frame(params.imageName), {0, -3}));
    locker_ = &insert(lib.style.newImage(kProductSheet.frame("locker"), {-1, -3}));

    rk::ButtonStyle buy = buttonOn(kProductSheet, "bt_buywcoinssmall");
    buy.labelStyle = {.font = "helvetica", .fontSize = 15, .labelXOffset = -4};
    const rk::ButtonStyle selected{
        .sheet = kProductSheet, .defaultImage = "bt_buffselect_on", .overImage = "bt_buffselect_off"};
    // Read once, here: update switches the button's state but leaves the price label as it was
    // built.
    const std::string price = fmt::format("{}", product_->chargedCreditsOfType("kCreditSoftCurrency"));
    button_ =
        &insert(lib.style.newStateButton({.states = {{.state = "buy",
                                                      .style = buy,
                                                      .label = price,
                                                      .onRelease = [this] { lib_.shop.buyWithCredits(*product_); }},
                                                     {.state = "selected",
                                                      .style = selected,
                                                      .onRelease = [this] { lib_.shop.refundWithCredits(*product_); }}},
                                          .y = 20}));

    // Both calls need locker_ and button_, so they come after the two have been made.
    setLocked(params.locked);
    update();
}

void ContentPreGameProductCell::update()
{
    button_->setState(lib_.products.hasPurchasedCredits(*product_) ? "selected" : "buy");
}

void ContentPreGameProductCell::setLocked(bool isLocked)
{
    locker_->isVisible = isLocked;
    button_->isVisible = !isLocked;
}

void ContentPreGameProductCell::onStart()
{
    // The notification's content is ignored, so news of any product makes the cell look up its own
    // again.
    const auto refresh = [this](const auto&) { update(); };
    listeners_ = lib_.notifications.registerListeners(
        {{rk::kNotificationDidBuy, refresh}, {rk::kNotificationDidRefund, refresh}}, lifetime());
}

} // namespace game
