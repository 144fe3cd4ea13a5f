// The violet square, marked "ContentStack" and "Default Content", that stands in for a content whose module does not
// load. A touch takes it off the stack.
#pragma once

#include "rkgamekit/core/contents/RKContent.hpp"

namespace rk {

class RKDefaultContent : public RKContent {
public:
    explicit RKDefaultContent(RKContentStack& stack);

    void deactivate() { touchListener_.reset(); }
    void finish();

protected:
    void onStart() override;
    void onStop() override { deactivate(); }

private:
    void fadeLocked(double targetAlpha, std::function<void()> then);

    engine::Subscription touchListener_;
};

} // namespace rk
