/*
 * Builds a content group and a bar of tab buttons, and keeps the chosen tab in step with the
 * content shown. A tap or a call to setContentIndex first asks contentCallback for the content,
 * then marks the tab, then swaps the content in. The shown content is held weakly, so its removal
 * elsewhere is noticed as null.
 */
#include "rkgamekit/display/widgets/RKTabView.hpp"

#include "rkgamekit/core/audio/RKAudio.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <algorithm>
#include <utility>

namespace rk {
namespace {

/// A group at its place among the tab view's children, with its background.
engine::Group& placedGroup(engine::Group& tabView, const RKStyle& style, engine::Point position, int zIndex,
                           const std::optional<ImageDescriptor>& backgroundImage)
{
    auto group = std::make_unique<engine::Group>();
    group->setPosition(position);
    if (backgroundImage)
        if (auto picture = style.newImage(*backgroundImage)) {
            picture->setAnchor({0, 0});
            group->insert(std::move(picture));
        }
    // Turns a place from 1 into a child index that exists at this moment. The content group goes
    // in first: with zIndex 2 for it and 1 for the bar, the content is held to index 0 of an empty
    // parent, and the bar then enters at 0, beneath it.
    const std::size_t place = std::min(static_cast<std::size_t>(std::max(zIndex - 1, 0)), tabView.numChildren());
    return tabView.insert(std::move(group), place);
}

} // namespace

RKTabView::RKTabView(TabViewServices services, TabViewOptions options)
    : contentView(placedGroup(*this, services.style, {options.contentViewParams.x, options.contentViewParams.y},
                              options.contentViewParams.zIndex, options.contentViewParams.backgroundImage)),
      buttonView(placedGroup(*this, services.style, {options.buttonViewParams.x, options.buttonViewParams.y},
                             options.buttonViewParams.zIndex, options.buttonViewParams.backgroundImage)),
      callbacks(std::move(options.callbacks)), contentCallback(std::move(options.contentCallback)),
      ignoreReferencePoint(options.ignoreReferencePoint), audio_(services.audio)
{
    const Axis axis{options.buttonViewParams.orientation};
    engine::Point place;
    int index = 1;
    for (TabRecord& tab : options.buttons) {
        ButtonStateParams unselected = std::move(tab.defaultParams);
        unselected.state = false;
        unselected.style = tab.defaultStyle;
        unselected.label = tab.label;
        // The sound comes before the content is asked for, so it plays even when the callback
        // gives none and the tab stays unchosen.
        unselected.onRelease = [this, index, sound = tab.sound] {
            if (sound)
                audio_.playSound(*sound);
            setContentIndex(index);
        };
        ButtonStateParams selected = std::move(tab.selectedParams);
        selected.state = true;
        selected.style = tab.selectedStyle;
        selected.label = tab.label;

        auto& button = buttonView.insert(
            services.style.newStateButton({.states = {std::move(unselected), std::move(selected)},
                                           .initialState = StateKey(index == options.initialContentIndex)}));
        button.setAnchor({0, 0});
        button.setPosition(place);
        // The next tab starts after this one's size along the bar plus the offset: horizontal tabs
        // 80 wide with an offset of {10, 0} start at 0, 90 and 180.
        place = place + options.buttonOffset + axis.step(axis.pick(button.contentWidth(), button.contentHeight()));
        buttons.push_back(&button);
        ++index;
    }
    // Has to follow the loop, since choosing a tab walks `buttons`. contentCallback and onInsert
    // therefore run before the constructor returns.
    setContentIndex(options.initialContentIndex);
}

void RKTabView::setContentIndex(int index)
{
    // Asked before anything changes, so a null result leaves both the tab and the content as they
    // were. The present tab gets no exception: choosing it again replaces its content.
    auto content = contentCallback ? contentCallback(index) : nullptr;
    if (!content)
        return;
    selectButton(index);
    insertTabViewContent(std::move(content));
}

void RKTabView::deselectAllButtons(int index)
{
    for (int i = 1; i <= static_cast<int>(buttons.size()); ++i) {
        RKStateButton& button = *buttons[static_cast<std::size_t>(i - 1)];
        button.setState(StateKey(i == index));
        // This reorders the children of buttonView, so a tab's number must be looked up in
        // `buttons`, whose order stays fixed.
        if (i == index)
            button.toFront();
    }
}

void RKTabView::insertTabViewContent(std::unique_ptr<engine::DisplayObject> content)
{
    removeTabViewContent();
    if (!content)
        return;
    if (!ignoreReferencePoint)
        content->setAnchor({0, 0});
    content->setPosition({0, 0});
    engine::DisplayObject& shown = contentView.insert(std::move(content));
    content_ = shown;
    if (callbacks.onInsert)
        callbacks.onInsert(*this, shown);
}

void RKTabView::removeTabViewContent()
{
    engine::DisplayObject* shown = content_.get();
    if (!shown)
        return;
    // Called while the content is still on the display, so the listener can use it before it goes.
    if (callbacks.onRemove)
        callbacks.onRemove(*this, *shown);
    shown->removeSelf();
    content_.reset();
}

} // namespace rk
