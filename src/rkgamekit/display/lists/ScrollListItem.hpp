// One item, or page, of a scroll list. Derive from it, or fill a plain one with what it should show.
#pragma once

#include "engine/base/Signal.hpp"
#include "engine/display/Group.hpp"
#include "rkgamekit/fwd.hpp"

namespace rk {

class ScrollListItem;

enum class FocusPhase { got, lost };

struct FocusEvent {
    FocusPhase phase;
    ScrollListItem& target;
};

class ScrollListItem : public engine::Group {
public:
    /// The first "got" comes while the list is still being built, so listen from the item's builder on.
    engine::Signal<void(const FocusEvent&), RKScrollList> focus;

    /// The item's number within its section, from 1. The list sets both once the builder has returned.
    int index = 0;
    int section = 1;

    /// The list that holds the item; null before it is in one and after it has left.
    RKScrollList* list() const;

private:
    friend class ItemStrip;

    /// Where the item stands once the list's animations are over.
    engine::Point restingPosition_;
};

} // namespace rk
