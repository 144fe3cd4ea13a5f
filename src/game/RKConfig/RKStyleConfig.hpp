// The default style sheet. Its sections are empty, since the screens hand their records to the constructors.
#pragma once

#include "rkgamekit/display/style/StyleSheet.hpp"

namespace game {

inline rk::StyleSheet configRKStyle()
{
    rk::StyleSheet sheet;
    const auto open = [](auto&... section) { (section.emplace(), ...); };
    open(sheet.text, sheet.background, sheet.border, sheet.header, sheet.scrollView, sheet.buttons, sheet.box,
         sheet.tableView, sheet.cell, sheet.pageMarker, sheet.holder, sheet.levelBar);
    return sheet;
}

} // namespace game
