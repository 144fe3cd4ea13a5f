// The desktop window itself. Private to the engine.
#pragma once

#include "engine/render/Renderer.hpp"
#include "engine/render/Sdl.hpp"

#include <string>
#include <string_view>

namespace engine {

class Window {
public:
    /// Opens in the shape of the content area, nearly as high as the screen. Throws when there is no display.
    Window(const std::string& title, Size shape);

    /// From the bytes of a picture file.
    void setIcon(std::string_view picture);

    Size pixels() const { return renderer_.windowPixels(); }
    /// The size in the units of the mouse, which on a HiDPI screen are larger than pixels.
    Size points() const;

    /// Draws the engine's frame, and honours its wish to keep the screen awake.
    void show(const Engine& engine);

private:
    sdl::Video video_;
    sdl::Owned<SDL_Window> window_;
    Renderer renderer_;
};

} // namespace engine
