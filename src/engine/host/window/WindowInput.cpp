#include "engine/host/window/WindowInput.hpp"

#include "engine/Engine.hpp"
#include "engine/host/window/Window.hpp"
#include "engine/render/Letterbox.hpp"

#include <cmath>
#include <iterator>
#include <utility>

namespace engine {
namespace {

/// The system numbers real fingers from 0 up.
constexpr TouchId kMouseFinger = -1;
/// A step of the wheel spreads the fingers of a pinch by this much, as one brisk move of two fingers does: enough for
/// one step of a map's zoom whichever way the step before went.
constexpr double kWheelStepScale = 1.15;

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
    case SDL_MOUSEWHEEL: onWheel(event.wheel); break;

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
    else
        onTouchpad(phase, finger);
}

// SDL's own gesture event tells only by how much the fingers' distance changed, not against what, so the pinch is
// measured on the fingers themselves.
void WindowInput::onTouchpad(TouchPhase phase, const SDL_TouchFingerEvent& finger)
{
    const Point place{finger.x, finger.y};
    if (phase != TouchPhase::moved) {
        if (phase == TouchPhase::began)
            touchpad_[finger.fingerId] = place;
        else
            touchpad_.erase(finger.fingerId);
        return;
    }

    const auto moved = touchpad_.find(finger.fingerId);
    if (moved == touchpad_.end())
        return;
    const auto spread = [this] {
        const Point first = touchpad_.begin()->second;
        const Point second = std::next(touchpad_.begin())->second;
        return std::hypot(first.x - second.x, first.y - second.y);
    };
    const double before = touchpad_.size() == 2 ? spread() : 0;
    moved->second = place;
    if (before > 0 && spread() > 0) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        pinch(x, y, spread() / before);
    }
}

void WindowInput::onWheel(const SDL_MouseWheelEvent& wheel)
{
    // Turned away from the user, the wheel zooms in, whichever way the system scrolls with it.
    wheelTurn_ += wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
    for (; wheelTurn_ >= 1; --wheelTurn_)
        pinch(wheel.mouseX, wheel.mouseY, kWheelStepScale);
    for (; wheelTurn_ <= -1; ++wheelTurn_)
        pinch(wheel.mouseX, wheel.mouseY, 1 / kWheelStepScale);
}

void WindowInput::touch(TouchPhase phase, TouchId id, Point place)
{
    const Point position = toContent(place);

    // What the game keeps off the screen must not be pressed through the bars.
    if (phase != TouchPhase::began || engine_.viewport.visible.contains(position))
        engine_.sendTouch(phase, id, position);
}

void WindowInput::pinch(int x, int y, double scale)
{
    const Size size = window_.points();
    const Point position = toContent({x / size.width, y / size.height});
    if (engine_.viewport.visible.contains(position))
        engine_.sendPinch(position, scale);
}

Point WindowInput::toContent(Point place) const
{
    const Size pixels = window_.pixels();
    return Letterbox(engine_.viewport.visible, pixels).toContent({place.x * pixels.width, place.y * pixels.height});
}

} // namespace engine
