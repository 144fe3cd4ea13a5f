#include "engine/host/window/Window.hpp"

#include "engine/Engine.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>

namespace engine {
namespace {

constexpr double kShareOfScreen = 0.85;
/// The opening size is the content's times a whole number of these, so that both sides are whole.
constexpr double kScaleStep = 1.0 / 32;
constexpr double kLeastScale = 0.5;

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back to a driver that shows nothing, and the game would run unseen.
std::string videoDrivers()
{
    if (isSet("SDL_VIDEODRIVER"))
        return std::getenv("SDL_VIDEODRIVER");
    if (isSet("DISPLAY"))
        return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (isSet("WAYLAND_DISPLAY"))
        return "wayland";
    throw Error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

sdl::Video startVideo()
{
    // SDL turns these into its quit event, but only if nobody, such as a shell for a background job, has touched them.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return sdl::Video(videoDrivers());
}

sdl::Owned<SDL_Window> openWindow(const std::string& title, Size shape)
{
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    const double fitting = std::min(screen.w / shape.width, kShareOfScreen * screen.h / shape.height);
    const double scale = std::max(kLeastScale, std::floor(fitting / kScaleStep) * kScaleStep);
    const auto scaled = [](double side, double by) { return static_cast<int>(std::lround(side * by)); };

    auto window = sdl::ownOrFail(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  scaled(shape.width, scale), scaled(shape.height, scale),
                                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                                 "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), scaled(shape.width, kLeastScale), scaled(shape.height, kLeastScale));
    return window;
}

} // namespace

Window::Window(const std::string& title, Size shape)
    : video_(startVideo()), window_(openWindow(title, shape)), renderer_(*window_)
{}

void Window::setIcon(std::string_view picture)
{
    SDL_RWops* bytes = SDL_RWFromConstMem(picture.data(), static_cast<int>(picture.size()));
    if (const sdl::Owned<SDL_Surface> icon{bytes ? IMG_Load_RW(bytes, SDL_TRUE) : nullptr})
        SDL_SetWindowIcon(window_.get(), icon.get());
}

Size Window::points() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {std::max(1.0, 1.0 * width), std::max(1.0, 1.0 * height)};
}

void Window::show(const Engine& engine)
{
    if (engine.runtime.keepsScreenAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    renderer_.present(engine);
}

} // namespace engine
