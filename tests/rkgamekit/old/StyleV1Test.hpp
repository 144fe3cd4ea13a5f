// The first version of the styles, asked for by its versioned name in a library that also has the current styles.
#pragma once

#include "rkgamekit/old/RKStyleV1.hpp"
#include "support/SheetTest.hpp"

namespace test {

class StyleV1Test : public SheetTest {
protected:
    /// A default sheet whose sections are there, as a game's are, with a plain text style.
    StyleV1Test()
    {
        rk::StyleSheet& sheet = libraryConfig.configRKStyle;
        sheet.text = rk::StyleSection<rk::TextStyle>{{1, {}}};
        sheet.buttons.emplace();
        sheet.box.emplace();
        sheet.holder.emplace();
        sheet.header.emplace();
        sheet.levelBar.emplace();
        sheet.tableView.emplace();
        sheet.pageMarker.emplace();
        sheet.border.emplace();
        sheet.background.emplace();
        sheet.scrollView.emplace();
    }

    rk::RKStyleV1& v1()
    {
        const auto module = lib().loader.require<rk::RKStyleV1>("RKStyle-v1");
        EXPECT_TRUE(module);
        return *module;
    }
};

} // namespace test
