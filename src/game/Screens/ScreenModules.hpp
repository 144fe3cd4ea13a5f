// Screens name each other by module path; this is where the paths meet the classes.
#pragma once

namespace game {

class Application;

/// Tells the loader how to make each of the game's scenes and contents.
void defineScreenModules(Application& app);

} // namespace game
