// Which display objects are targets that latchable objects may latch onto, of what type, and whether they are full.
// A game marks its targets here; an object that ends drops out by itself.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/display/DisplayObject.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rk {

struct LatchTarget {
    std::string latchType;
    /// A full target is no candidate.
    bool latchFull = false;
};

class LatchTargets {
public:
    void setLatchType(const engine::DisplayObject& object, std::string latchType);
    void setLatchFull(const engine::DisplayObject& object, bool full);
    /// Nothing for an object without a latch type, or one that has ended.
    std::optional<LatchTarget> of(const engine::DisplayObject& object) const;

private:
    struct Entry {
        const engine::DisplayObject* object;
        engine::Lifetime lifetime;
        LatchTarget target;
    };

    Entry& entryOf(const engine::DisplayObject& object);

    std::vector<Entry> entries_;
};

} // namespace rk
