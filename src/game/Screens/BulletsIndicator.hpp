// A line of bullets that shows how far something has come: those up to the index are on, the later ones off.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Sprite.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace game {

struct BulletsOptions {
    /// The step from one bullet to the next, or the whole way from the first to the last, which wins.
    struct Offset {
        double x = 0;
        double y = 0;
        std::optional<double> width;
        std::optional<double> height;
    };

    int bulletsCount = 0;
    /// Makes the bullet of a number, from 1, with the sequences "on" and "off".
    std::function<std::unique_ptr<engine::Sprite>(int)> bulletForIndex;
    Offset bulletOffset;
    int initialIndex = 1;
};

class BulletsIndicator : public engine::Group {
public:
    explicit BulletsIndicator(const BulletsOptions& options);

    const std::vector<engine::Sprite*>& bullets() const { return bullets_; }
    void setIndex(int index);

private:
    std::vector<engine::Sprite*> bullets_;
};

} // namespace game
