// Tells the engine what happens to the window, in the terms of a phone: the mouse is a finger, Escape is the back key,
// a step of the wheel or two fingers on a touchpad pinch under the pointer, a window that is left or minimised is a
// suspended app, and the keyboard with its input method is open while a text box has it. Private to the engine.
#pragma once

#include "engine/input/Events.hpp"

#include <SDL.h>

#include <map>

namespace engine {

class Engine;
class Window;

class WindowInput {
public:
    WindowInput(Engine& engine, const Window& window) : engine_(engine), window_(window) {}

    void handle(const SDL_Event& event);
    /// Opens or closes the keyboard with the text box that has it, and sets where its input method shows: after each
    /// frame, and as soon as an input may have moved it.
    void followKeyboard();

    bool isMinimised() const { return isMinimised_; }

private:
    void onWindowEvent(const SDL_WindowEvent& event);
    void onMouse(TouchPhase phase, int x, int y);
    void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void onTouchpad(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void onWheel(const SDL_MouseWheelEvent& wheel);
    /// The place is in fractions of the window.
    void touch(TouchPhase phase, TouchId id, Point place);
    /// About the place, in the units of the mouse, unless it lies on the bars.
    void pinch(int x, int y, double scale);
    Point toContent(Point place) const;
    bool isSuspended() const { return isMinimised_ || !hasFocus_; }
    void onKey(const SDL_KeyboardEvent& event);

    Engine& engine_;
    const Window& window_;
    bool hasFocus_ = true;
    bool isMinimised_ = false;
    /// SDL takes text from the start; the game wants it only while a box does.
    bool isTyping_ = true;
    /// The wheel's turn that is not yet a whole step, as a touchpad's scrolling leaves it.
    double wheelTurn_ = 0;
    /// Where the fingers on the touchpad are, in its own fractions.
    std::map<SDL_FingerID, Point> touchpad_;
};

} // namespace engine
