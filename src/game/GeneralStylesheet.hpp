// The look that the screens share: the font, the buttons' naming, and the box on which every card stands.
#pragma once

#include "game/Constants.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

#include <string>

namespace game {

inline constexpr const char* kFont = "magical";
inline constexpr engine::Color kDarkText{0.137, 0.110, 0.506};
/// The bright water blue that fills the cards.
inline constexpr engine::Color kCardWater = engine::Color::fromBytes(66, 214, 255);

/// The sheet "<name>-sheet" in a folder of the resources.
inline rk::SpriteSheet sheetIn(const std::string& folder, const std::string& name)
{
    return {resourcesFolder + folder + "/" + name + "-sheet.png", resourcesPath + folder + "." + name + "-sheet"};
}

inline const rk::SpriteSheet kGeneralSheet = sheetIn("General", "General");
inline const rk::SpriteSheet kTilesSheet = sheetIn("General", "Tiles");

inline rk::TextStyle magical(double size, const engine::Color& color = kDarkText)
{
    return {.font = kFont, .size = size, .color = color};
}

/// The button whose two frames are "<name>_notpressed" and "<name>_pressed".
inline rk::ButtonStyle buttonOn(const rk::SpriteSheet& sheet, const std::string& name)
{
    return {.sheet = sheet, .defaultImage = name + "_notpressed", .overImage = name + "_pressed"};
}

/// A star whose frames are "<name>_on" and "<name>_off".
inline rk::StateImageParams starOn(const rk::SpriteSheet& sheet, const std::string& name, bool isLit = false)
{
    return {
        .sheet = sheet, .states = {{"on", name + "_on"}, {"off", name + "_off"}}, .initialState = isLit ? "on" : "off"};
}

/// Water blue in a bubbly frame.
rk::BoxStyle cardBox(rk::EdgeFill edges = rk::EdgeFill::stretched);

} // namespace game
