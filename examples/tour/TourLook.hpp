// The tour's look, which is the game's: white lettering in the rounded font with an indigo shadow, translucent cards
// in a light frame, and gloops tinted in their colours.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "rkgamekit/display/buttons/ButtonStyles.hpp"
#include "rkgamekit/display/images/ImageDescriptor.hpp"
#include "rkgamekit/display/texts/StyledText.hpp"
#include "rkgamekit/display/texts/TextStyles.hpp"

#include <string>

namespace engine {
class Group;
}

namespace tour {

/// The deep indigo of the outlines and the texts.
inline constexpr engine::Color kInk = engine::Color::fromBytes(35, 28, 129);
/// The bright water blue of the cards.
inline constexpr engine::Color kWater = engine::Color::fromBytes(66, 214, 255);
/// The warm fill of a main button or a bar.
inline constexpr engine::Color kWarm = engine::Color::fromBytes(255, 154, 20);
inline constexpr engine::Color kPink = engine::Color::fromBytes(255, 35, 200);
inline constexpr engine::Color kYellow = engine::Color::fromBytes(255, 245, 40);
inline constexpr engine::Color kGreen = engine::Color::fromBytes(35, 230, 0);

inline const rk::SpriteSheet kTriangleGloops{"assets/ScreenGame/Glooptri-sheet.png",
                                             "assets.ScreenGame.Glooptri-sheet"};
inline const rk::SpriteSheet kSparkleSheet{"assets/ScreenGame/Gloop-sheet.png", "assets.ScreenGame.Gloop-sheet"};
inline const rk::SpriteSheet kBarsSheet{"assets/General/Bars-sheet.png", "assets.General.Bars-sheet"};
inline const rk::SpriteSheet kPadSheet{"assets/RKAssets/DPad-sheet.png", "assets.RKAssets.DPad-sheet"};
inline const rk::SpriteSheet kSelectionSheet{"assets/ScreenLevelSelection/ScreenLevelSelection-sheet.png",
                                             "assets.ScreenLevelSelection.ScreenLevelSelection-sheet"};

/// The game's lettering: white in the rounded font, over an indigo shadow.
rk::TextParams lettering(const std::string& words, engine::Point at, double size);
rk::StyledText& label(rk::RKLibrary& lib, engine::Group& parent, const std::string& words, engine::Point at,
                      double size);

/// A translucent card in a light frame, with its title along the top when it has one.
engine::Group& card(rk::RKLibrary& lib, engine::Group& parent, engine::Point center, engine::Size size,
                    const std::string& title = {});

/// A triangle gloop in that tint, its face over its coloured head.
engine::Group& gloop(rk::RKLibrary& lib, engine::Group& parent, const engine::Color& tint, engine::Point at,
                     double scale = 0.8);

/// A group for a text field of that width, with a light band in an indigo outline behind where it stands.
engine::Group& namePlate(engine::Group& parent, engine::Point center, double width);

/// The long warm button of the game, with an indigo label.
rk::ButtonStyle longButton();

} // namespace tour
