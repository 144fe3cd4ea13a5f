// A button whose label is the player's balance of one credit. While started, it follows the shop's purchases.
#pragma once

#include "rkgamekit/RKLibrary.hpp"

#include <string>

namespace game {

struct CreditButtonParams {
    rk::ButtonParams button;
    std::string credit;
    rk::GameObjectNotifications gameObjectNotifications;
};

class CreditButton : public engine::Group, public rk::RKGameObject {
public:
    CreditButton(rk::RKLibrary& lib, const CreditButtonParams& params);

    const rk::ButtonWidget& button() const { return button_; }
    void update();

private:
    void onStart() override;
    void onStop() override { shopListener_.reset(); }

    rk::RKLibrary& lib_;
    std::string credit_;
    rk::ButtonWidget& button_;
    engine::Subscription shopListener_;
};

} // namespace game
