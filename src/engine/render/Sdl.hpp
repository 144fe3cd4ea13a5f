// Owners for what SDL hands out. Private to the engine.
#pragma once

#include "engine/base/Error.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::sdl {

struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Throws what could not be done, with SDL's reason.
[[noreturn]] inline void fail(const std::string& what)
{
    throw Error(what + ": " + SDL_GetError());
}

template <class T>
Owned<T> ownOrFail(T* made, const std::string& what)
{
    if (!made)
        fail(what);
    return Owned<T>(made);
}

/// Keeps SDL's video running, on the first of the comma-separated drivers that works.
class Video {
public:
    explicit Video(const std::string& drivers)
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("cannot open the display");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

} // namespace engine::sdl
