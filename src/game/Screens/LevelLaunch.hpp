// The one road into a level, and the one back. The level is the catalogue's current one.
#pragma once

#include "game/Screens/Background/Background.hpp"

namespace game {

/// Puts the play content, unstarted, on the underwater stack, and over it the card whose Play starts it.
void showPreGame(Application& app, Background& background, bool disableAnimation);

/// Dives to the level's tutorial, if it has one, and then to its pre-level card.
void goToLevel(Application& app, Background& background, Callback onArrival = {});

/// Goes up from a card under water to the level selection. The music comes back on the card's own timer.
void returnToLevelSelection(Application& app, ScreenContent& card, Background& background, ScrollOptions scroll);

} // namespace game
