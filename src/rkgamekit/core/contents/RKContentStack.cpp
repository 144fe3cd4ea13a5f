/*
 * Keeps the pushed screens as children of an inner group, so the order of the children is the
 * order of the stack. Popping goes through remove, which flags a content before it stops it, and
 * top skips flagged contents, so callbacks that push or pop during a stop work on what is left.
 * Marks for automatic popping take hold only between onStart and onStop.
 */
#include "rkgamekit/core/contents/RKContentStack.hpp"

#include "engine/base/Console.hpp"
#include "engine/display/Rect.hpp"
#include "rkgamekit/core/contents/RKDefaultContent.hpp"

namespace rk {

// services_ is declared before contents_, because layOut already reads the screen from it.
RKContentStack::RKContentStack(const ContentServices& services, const ContentStackConfig& config)
    : RKGameObject(services.objects, config.gameObjectConfig.notifications, config.gameObjectConfig.callbacks),
      services_(services), contents_(layOut(config))
{}

engine::Group& RKContentStack::layOut(const ContentStackConfig& config)
{
    const RKScreenDimensions& screen = services_.screen;
    auto& area = add<engine::Rect>(engine::Size{config.width.value_or(screen.screenWidth + 2 * kMargin),
                                                config.height.value_or(screen.screenHeight + 2 * kMargin)});
    // With screenLeft 0 and a width of 336, the anchor is 8 / 336, which puts the left edge 8
    // units left of the rectangle's position.
    area.anchorX = config.anchorX.value_or(-(screen.screenLeft - kMargin) / area.width());
    area.anchorY = config.anchorY.value_or(-(screen.screenTop - kMargin) / area.height());
    area.isVisible = false;
    return add<engine::Group>();
}

std::vector<RKContent*> RKContentStack::contents() const
{
    std::vector<RKContent*> all;
    for (const auto& content : contents_.children())
        all.push_back(static_cast<RKContent*>(content.get()));
    return all;
}

RKContent* RKContentStack::peekContent(int index) const
{
    const auto count = static_cast<int>(contents_.numChildren());
    // With three contents, -1 gives place 2 and 1 gives place 0. Index 0 gives -1 and index 4
    // gives 3, both outside, so the result is null.
    const int place = index < 0 ? count + index : index - 1;
    return place >= 0 && place < count ? &static_cast<RKContent&>(contents_.child(place)) : nullptr;
}

RKContent* RKContentStack::popContent()
{
    RKContent* popped = top();
    if (!popped) {
        services_.console.print("WARNING : RKContentStack : attempting to "
                                "popContent an empty contentStack");
        return nullptr;
    }

    remove(*popped);
    for (RKContent* next = top(); next && next->willAutoPop_; next = top())
        remove(*next);
    return popped;
}

void RKContentStack::popAllContents()
{
    // Asks for the top anew each time, so contents that callbacks push meanwhile are popped too.
    while (top())
        popContent();
}

void RKContentStack::setWillPopContent(RKContent& content)
{
    content.willAutoPop_ = keepsMarks_;
}

void RKContentStack::popOrStopContent(RKContent& content)
{
    if (content.isBeingPopped_ || content.parent() != &contents_)
        return;
    if (&content == top()) {
        popContent();
    } else {
        // Marked before the stop, so that if a callback pops the content just above, this one goes
        // along with it.
        setWillPopContent(content);
        stopContent(content);
    }
}

void RKContentStack::onStart()
{
    keepsMarks_ = true;
    RKGameObject::onStart();
}

void RKContentStack::onStop()
{
    RKGameObject::onStop();
    popAllContents();
    keepsMarks_ = false;
}

RKContent& RKContentStack::place(std::unique_ptr<RKContent> content, std::string_view modulePath)
{
    if (!content)
        content = std::make_unique<RKDefaultContent>(*this);
    content->modulePath_ = modulePath;
    return contents_.insert(std::move(content));
}

RKContent* RKContentStack::top() const
{
    for (int index = -1; RKContent* content = peekContent(index); --index)
        if (!content->isBeingPopped_)
            return content;
    return nullptr;
}

void RKContentStack::remove(RKContent& content)
{
    // Stopping runs the content's callbacks, which may push and pop in their turn.
    content.isBeingPopped_ = true;
    stopContent(content);
    content.removeSelf();
}

} // namespace rk
