// The groups that `newBox`, `newHolder` and `newHeader` compose.
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/display/texts/NumberFormat.hpp"
#include "rkgamekit/display/texts/StyledText.hpp"

#include <memory>
#include <string>

namespace rk {

/// A framed panel. What is inserted stands around its centre.
class Box : public engine::Group {
public:
    /// Null for a style without one.
    engine::Weak<engine::Group> border;
};

/// A picture with a label on it, centred as a whole on the group's position.
class LabelledPanel : public engine::Group {
public:
    LabelledPanel(std::unique_ptr<engine::DisplayObject> picture, std::unique_ptr<StyledText> text)
        : background(insert(std::move(picture))), label(insert(std::move(text)))
    {
        anchorChildren = true;
    }

    engine::DisplayObject& background;
    StyledText& label;
};

class Holder : public LabelledPanel {
public:
    using LabelledPanel::LabelledPanel;

    void setValue(const std::string& value) { label.setText(value); }
    void setValue(double value) { label.setText(formatNumber("%s", value)); }
};

class Header : public LabelledPanel {
public:
    using LabelledPanel::LabelledPanel;

    void setText(const std::string& text) { label.setText(text); }
};

} // namespace rk
