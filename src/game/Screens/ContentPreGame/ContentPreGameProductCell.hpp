// A product that can be bought with credits before a level, and given back. No card of this game offers one yet.
#pragma once

#include "rkgamekit/RKLibrary.hpp"

#include <string>
#include <vector>

namespace game {

struct ProductCellParams {
    std::string productName;
    /// A frame of the cell's sheet.
    std::string imageName;
    bool locked = false;
    rk::GameObjectNotifications gameObjectNotifications;
};

class ContentPreGameProductCell : public engine::Group, public rk::RKGameObject {
public:
    /// Throws for a product that there is not.
    ContentPreGameProductCell(rk::RKLibrary& lib, const ProductCellParams& params);

    /// Shows whether the product is bought.
    void update();
    /// Shows a padlock in place of the button.
    void setLocked(bool isLocked);

private:
    void onStart() override;
    void onStop() override { listeners_.clear(); }

    rk::RKLibrary& lib_;
    const rk::RKProduct* product_;
    engine::DisplayObject* locker_ = nullptr;
    rk::RKStateButton* button_ = nullptr;
    std::vector<engine::Subscription> listeners_;
};

} // namespace game
