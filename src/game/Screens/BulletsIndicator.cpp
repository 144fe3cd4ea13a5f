/*
 * Builds a row of sprites at even steps from the origin and, on each setIndex, switches all of
 * them on or off again.
 */
#include "game/Screens/BulletsIndicator.hpp"

#include <algorithm>

namespace game {

BulletsIndicator::BulletsIndicator(const BulletsOptions& options)
{
    const BulletsOptions::Offset& offset = options.bulletOffset;
    // Five bullets have four gaps, so a width of 80 gives steps of 20; the minimum of 1 avoids a
    // division by zero for a single bullet.
    const double gaps = std::max(1, options.bulletsCount - 1);
    const engine::Point step{offset.width ? *offset.width / gaps : offset.x,
                             offset.height ? *offset.height / gaps : offset.y};

    anchorChildren = true;
    for (int i = 0; i < options.bulletsCount; ++i) {
        bullets_.push_back(&insert(options.bulletForIndex(i + 1)));
        bullets_.back()->setPosition(step * i);
    }
    setIndex(options.initialIndex);
}

void BulletsIndicator::setIndex(int index)
{
    for (int i = 0; i < std::ssize(bullets_); ++i)
        bullets_[i]->setSequence(i < index ? "on" : "off");
}

} // namespace game
