// Holds screens in the order in which they were pushed, the newest on top. Stopping the stack pops them all.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/contents/RKContent.hpp"

#include <optional>
#include <vector>

namespace rk {

struct ContentServices {
    engine::Console& console;
    engine::Fonts& fonts;
    const GameObjectServices& objects;
    const RKScreenDimensions& screen;
    RKRequire& loader;
};

struct ContentStackConfig {
    GameObjectConfig gameObjectConfig;
    // The invisible rectangle that gives the stack its size. By default it covers the screen, with a margin.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> anchorX;
    std::optional<double> anchorY;
};

class RKContentStack : public engine::Group, public RKGameObject {
public:
    /// How far a stack, and a lock over it, reach beyond the screen.
    static constexpr double kMargin = 8;

    explicit RKContentStack(const ContentServices& services, const ContentStackConfig& config = {});

    const ContentServices& services() const { return services_; }

    /// Makes a content and puts it on top, unstarted. A path that does not load gives the placeholder content.
    template <class Params>
    RKContent& pushContent(ContentPath<Params> path, const std::type_identity_t<Params>& params = {})
    {
        const auto module = services_.loader.require<ContentModule<Params>>(path.path);
        return place(module && *module ? (*module)(*this, params) : nullptr, path.path);
    }

    template <class Params>
    RKContent& pushContent(const ContentModule<Params>& module, const std::type_identity_t<Params>& params = {})
    {
        return place(module ? module(*this, params) : nullptr, {});
    }

    template <class Params>
    void pushContentAndStart(ContentPath<Params> path, const std::type_identity_t<Params>& params = {})
    {
        pushContent(path, params).gameObject_start();
    }

    template <class Params>
    void pushContentAndStart(const ContentModule<Params>& module, const std::type_identity_t<Params>& params = {})
    {
        pushContent(module, params).gameObject_start();
    }

    bool isEmpty() const { return contents_.numChildren() == 0; }
    /// Bottom first.
    std::vector<RKContent*> contents() const;
    /// 1 is the bottom and -1 the top. Null outside the stack.
    RKContent* peekContent(int index = -1) const;

    /// Stops the content and leaves it in the stack.
    void stopContent(RKContent& content) { content.gameObject_stop(); }
    /// Stops and removes the top content, then the marked ones below it. What it returns lasts until the frame ends.
    RKContent* popContent();
    void popAllContents();
    /// Marks a content to be popped as soon as it comes to the top. A stack that is not running keeps no marks.
    void setWillPopContent(RKContent& content);
    /// Pops the top content; stops and marks any other. Does nothing to one that is being popped, or is gone.
    void popOrStopContent(RKContent& content);

protected:
    void onStart() override;
    void onStop() override;

private:
    engine::Group& layOut(const ContentStackConfig& config);
    RKContent& place(std::unique_ptr<RKContent> content, std::string_view modulePath);
    /// The topmost content that no pop has begun with.
    RKContent* top() const;
    void remove(RKContent& content);

    ContentServices services_;
    engine::Group& contents_;
    bool keepsMarks_ = false;
};

} // namespace rk
