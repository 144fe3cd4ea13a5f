// One screen on a content stack: a group that is a game object.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/core/objects/RKGameObject.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace rk {

class RKContent : public engine::Group, public RKGameObject {
public:
    explicit RKContent(RKContentStack& stack, GameObjectNotifications notifications = {});

    RKContentStack& contentStack() const { return stack_; }
    /// The path under which the content was pushed; empty when it was pushed as a module.
    const std::string& modulePath() const { return modulePath_; }

private:
    friend class RKContentStack;

    RKContentStack& stack_;
    std::string modulePath_;
    bool willAutoPop_ = false;
    bool isBeingPopped_ = false;
};

/// What the loader holds for a content: the way to make one.
template <class Params = std::monostate>
using ContentModule = std::function<std::unique_ptr<RKContent>(RKContentStack&, const Params&)>;

/// A content's module path, which knows the parameters that the content takes.
template <class ContentParams = std::monostate>
struct ContentPath {
    using Params = ContentParams;

    std::string_view path;
};

} // namespace rk
