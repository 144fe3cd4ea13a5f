// A bar of tabs over a content area. Choosing a tab asks a callback for that tab's content and swaps it in; a tab for
// which the callback gives nothing is not chosen. Each tab is a state button whose state false is its unselected look
// and true its selected one.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/display/buttons/ButtonStyles.hpp"
#include "rkgamekit/display/buttons/RKStateButton.hpp"
#include "rkgamekit/display/lists/Axis.hpp"
#include "rkgamekit/fwd.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rk {

class RKTabView;
struct SoundInfo;

struct TabBarParams {
    double x = 0;
    double y = 0;
    /// Which way the tabs follow each other.
    ListOrientation orientation = ListOrientation::horizontal;
    /// Its place among the tab view's children, from 1; by default above the content.
    int zIndex = 2;
    /// With its top left corner at the bar's origin.
    std::optional<ImageDescriptor> backgroundImage;
};

struct TabContentParams {
    double x = 0;
    double y = 0;
    int zIndex = 1;
    std::optional<ImageDescriptor> backgroundImage;
};

struct TabRecord {
    std::string label;
    Style<ButtonStyle> defaultStyle;
    Style<ButtonStyle> selectedStyle;
    /// Played when the tab is chosen; it is one of the sound catalogue's, which outlives the tab.
    const SoundInfo* sound = nullptr;
    /// Further options of the unselected and the selected state. The tab's style, label and choice replace theirs.
    ButtonStateParams defaultParams;
    ButtonStateParams selectedParams;
};

using TabContentListener = std::function<void(RKTabView& tabView, engine::DisplayObject& content)>;

struct TabViewCallbacks {
    TabContentListener onInsert;
    TabContentListener onRemove;
};

struct TabViewOptions {
    TabBarParams buttonViewParams;
    TabContentParams contentViewParams;
    int initialContentIndex = 1;
    std::vector<TabRecord> buttons;
    /// Between two tabs, besides the tab's own width or height.
    engine::Point buttonOffset;
    /// The content of a tab, from 1, or null to keep the present one.
    std::function<std::unique_ptr<engine::DisplayObject>(int index)> contentCallback;
    TabViewCallbacks callbacks;
    /// Leaves the contents' anchors as they are, instead of their top left corner.
    bool ignoreReferencePoint = false;
};

struct TabViewServices {
    const RKStyle& style;
    RKAudio& audio;
};

class RKTabView : public engine::Group {
public:
    /// Shows the initial tab's content at once.
    RKTabView(TabViewServices services, TabViewOptions options);

    /// Asks for the tab's content; when there is one, chooses the tab and shows it.
    void setContentIndex(int index);
    /// Shows the tab as chosen, in front of the others, without asking for its content.
    void selectButton(int index) { deselectAllButtons(index); }
    /// The same: every other tab shows as not chosen.
    void deselectAllButtons(int index);
    /// Removes the shown content first.
    void insertTabViewContent(std::unique_ptr<engine::DisplayObject> content);
    void removeTabViewContent();
    /// Null while none shows.
    engine::DisplayObject* getContent() const { return content_.get(); }

    engine::Group& contentView;
    engine::Group& buttonView;
    std::vector<RKStateButton*> buttons;
    TabViewCallbacks callbacks;
    std::function<std::unique_ptr<engine::DisplayObject>(int index)> contentCallback;
    bool ignoreReferencePoint;

private:
    RKAudio& audio_;
    engine::Weak<engine::DisplayObject> content_;
};

} // namespace rk
