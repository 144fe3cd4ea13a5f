// Tells the engine what happens to the window, in the terms of a phone: the mouse is a finger, Escape is the back key,
// a window that is left or minimised is a suspended app, and the keyboard with its input method is open while a text
// box has it. Private to the engine.
#pragma once

#include "engine/input/Events.hpp"

#include <SDL.h>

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
    /// The place is in fractions of the window.
    void touch(TouchPhase phase, TouchId id, Point place);
    bool isSuspended() const { return isMinimised_ || !hasFocus_; }
    void onKey(const SDL_KeyboardEvent& event);

    Engine& engine_;
    const Window& window_;
    bool hasFocus_ = true;
    bool isMinimised_ = false;
    /// SDL takes text from the start; the game wants it only while a box does.
    bool isTyping_ = true;
};

} // namespace engine
