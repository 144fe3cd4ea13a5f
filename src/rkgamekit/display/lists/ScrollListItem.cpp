/*
 * Climbs from the item through its parents and returns the nearest RKScrollList, or null when no
 * ancestor is one.
 */
#include "rkgamekit/display/lists/ScrollListItem.hpp"

#include "rkgamekit/display/lists/RKScrollList.hpp"

namespace rk {

RKScrollList* ScrollListItem::list() const
{
    for (engine::Group* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (auto* found = dynamic_cast<RKScrollList*>(ancestor))
            return found;
    return nullptr;
}

} // namespace rk
