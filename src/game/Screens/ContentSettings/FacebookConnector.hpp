// The login row: who is logged in, and a button to change that. It only asks the social service and shows its posts.
#pragma once

#include "rkgamekit/RKLibrary.hpp"

#include <vector>

namespace game {

class FacebookConnector : public engine::Group, public rk::RKGameObject {
public:
    FacebookConnector(rk::RKLibrary& lib, rk::GameObjectNotifications notifications);

private:
    void onStart() override;
    void onStop() override { listeners_.clear(); }

    void showUser(const engine::Json& user);

    rk::RKLibrary& lib_;
    rk::RKStateButton& connectButton_;
    rk::StyledText& userName_;
    std::vector<engine::Subscription> listeners_;
};

} // namespace game
