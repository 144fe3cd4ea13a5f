#include "engine/host/window/WindowInput.hpp"

#include "engine/Engine.hpp"
#include "engine/host/window/Window.hpp"
#include "engine/render/Letterbox.hpp"

#include <map>
#include <utility>

namespace engine {
namespace {

/// The system numbers real fingers from 0 up.
constexpr TouchId kMouseFinger = -1;

} // namespace

void WindowInput::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: engine_.runtime.requestExit(); break;
    case SDL_WINDOWEVENT: onWindowEvent(event.window); break;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            onMouse(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, event.button.x,
                    event.button.y);
        break;
    case SDL_MOUSEMOTION: onMouse(TouchPhase::moved, event.motion.x, event.motion.y); break;

    case SDL_FINGERDOWN: onFinger(TouchPhase::began, event.tfinger); break;
    case SDL_FINGERMOTION: onFinger(TouchPhase::moved, event.tfinger); break;
    case SDL_FINGERUP: onFinger(TouchPhase::ended, event.tfinger); break;

    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key); break;
    case SDL_TEXTINPUT:
        if (isTyping_)
            engine_.sendText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        if (isTyping_)
            engine_.sendComposition(event.edit.text);
        break;
    }

    // A press, a lift or a key can give a text box the keyboard or take it away. The keys that a slow frame has queued
    // behind it are meant for the box that it chose, so the keyboard follows at once.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP: followKeyboard(); break;
    }
}

void WindowInput::followKeyboard()
{
    TextBox* box = engine_.textBoxes.keyboardFocus();
    if (!box) {
        if (std::exchange(isTyping_, false))
            SDL_StopTextInput();
        return;
    }

    // The input method shows what it composes beside the box.
    const Letterbox screen(engine_.viewport.visible, window_.pixels());
    const Bounds pixels = screen.toPixels.apply(box->contentBounds());
    const double toPoints = window_.points().width / window_.pixels().width;
    SDL_Rect area{static_cast<int>(pixels.xMin * toPoints), static_cast<int>(pixels.yMin * toPoints),
                  static_cast<int>(pixels.width() * toPoints), static_cast<int>(pixels.height() * toPoints)};
    SDL_SetTextInputRect(&area);
    if (!std::exchange(isTyping_, true))
        SDL_StartTextInput();
}

void WindowInput::onKey(const SDL_KeyboardEvent& event)
{
    const KeyPhase phase = event.state == SDL_PRESSED ? KeyPhase::down : KeyPhase::up;
    const SDL_Keycode key = event.keysym.sym;
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) {
        engine_.sendKey({kBackKey, phase});
        return;
    }

    // Held down, the keys that edit repeat.
    static const std::map<SDL_Keycode, const char*> kEditingKeys{{SDLK_BACKSPACE, kDeleteBackKey},
                                                                 {SDLK_DELETE, kDeleteForwardKey},
                                                                 {SDLK_LEFT, kLeftKey},
                                                                 {SDLK_RIGHT, kRightKey},
                                                                 {SDLK_UP, kUpKey},
                                                                 {SDLK_DOWN, kDownKey},
                                                                 {SDLK_HOME, kHomeKey},
                                                                 {SDLK_END, kEndKey},
                                                                 {SDLK_RETURN, kEnterKey},
                                                                 {SDLK_KP_ENTER, kSubmitKey}};
    if (const auto editing = kEditingKeys.find(key); editing != kEditingKeys.end() && isTyping_) {
        engine_.sendKey({editing->second, phase});
        return;
    }

    // Outside a text box, the arrows and the digits are the game's to read, once a press.
    if (isTyping_ || event.repeat)
        return;
    if (key >= SDLK_1 && key <= SDLK_9)
        engine_.sendKey({std::string(1, static_cast<char>('1' + (key - SDLK_1))), phase});
    else if (key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN)
        engine_.sendKey({kEditingKeys.at(key), phase});
}

void WindowInput::onWindowEvent(const SDL_WindowEvent& event)
{
    const bool wasSuspended = isSuspended();
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus_ = false; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: isMinimised_ = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: isMinimised_ = false; break;
    }
    if (isSuspended() != wasSuspended)
        engine_.sendSystemEvent(wasSuspended ? SystemEvent::resume : SystemEvent::suspend);
}

void WindowInput::onMouse(TouchPhase phase, int x, int y)
{
    const Size size = window_.points();
    touch(phase, kMouseFinger, {x / size.width, y / size.height});
}

void WindowInput::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger)
{
    // A touchpad reports fingers too, but not at places in the window.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        touch(phase, static_cast<TouchId>(finger.fingerId), {finger.x, finger.y});
}

void WindowInput::touch(TouchPhase phase, TouchId id, Point place)
{
    const Bounds& visible = engine_.viewport.visible;
    const Size pixels = window_.pixels();
    const Point position = Letterbox(visible, pixels).toContent({place.x * pixels.width, place.y * pixels.height});

    // What the game keeps off the screen must not be pressed through the bars.
    if (phase != TouchPhase::began || visible.contains(position))
        engine_.sendTouch(phase, id, position);
}

} // namespace engine
