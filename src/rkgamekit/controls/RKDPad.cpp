/*
 * Builds a directional pad from four buttons and an optional centre picture, and turns touches
 * into DPadEvents. A touch goes to onButtonTouch, which finds the direction with buttonAt, changes
 * the state with pressButton and reports with tell. pressedButton holds the current direction's id
 * and is shared by the touch code, the hold timers and tell. Since tell reads it at the moment of
 * emitting, a release must be told before the state changes. Holding a button runs a delay timer
 * first and then a repeating one.
 */
#include "rkgamekit/controls/RKDPad.hpp"

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"
#include "engine/time/Timers.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"
#include "rkgamekit/core/sheets/Sheets.hpp"
#include "rkgamekit/core/util/RKMath.hpp"
#include "rkgamekit/display/style/RKStyle.hpp"

namespace rk {
namespace {

/// Where the pad stands by default, from the screen's centre: near the lower left, under a player's left thumb.
constexpr engine::Point kDPadPlaceFromCenter{-160, 75};

std::unique_ptr<engine::Image> padFrame(const Sheets& sheets, const LoadedSheet& sheet, const std::string& frame)
{
    auto image = sheets.imageFromImageSheet(sheet, frame);
    // Stops here, before a null picture can reach a DPadButton, which inserts and uses both
    // pictures unchecked.
    if (!image)
        throw engine::Error("ERROR : RKDPad : new - the sheet has no frame " + frame);
    return image;
}

} // namespace

std::string_view dPadPhaseName(DPadPhase phase)
{
    switch (phase) {
    case DPadPhase::pressed: return "pressed";
    case DPadPhase::moved: return "moved";
    case DPadPhase::released: return "released";
    }
    // Reached only by a value outside the enumerators.
    return "pressed";
}

RKDPad::RKDPad(const DPadServices& services, DPadOptions options)
    : TimerControls(services.timer), holdDelayTime(options.holdDelayTime), holdRefreshTime(options.holdRefreshTime),
      runtime_(services.runtime)
{
    anchorChildren = true;
    if (options.buttons.center)
        if (auto center = services.style.newImage(*options.buttons.center))
            insert(std::move(center));
    left_ = &makeButton(services, std::move(options.buttons.left), kDPadLeft);
    up_ = &makeButton(services, std::move(options.buttons.up), kDPadUp);
    right_ = &makeButton(services, std::move(options.buttons.right), kDPadRight);
    down_ = &makeButton(services, std::move(options.buttons.down), kDPadDown);

    // A reference point, if given, wins over anchorX and anchorY.
    const engine::Point anchor = options.referencePoint
                                     ? convertReferencePointConstantsToAnchor(*options.referencePoint)
                                     : engine::Point{options.anchorX, options.anchorY};
    setAnchor(anchor);
    setPosition({options.x.value_or(services.screen.centerX + kDPadPlaceFromCenter.x),
                 options.y.value_or(services.screen.centerY + kDPadPlaceFromCenter.y)});

    // Fingers a little off the art still steer: the box takes them, and hands them to the triangles.
    auto& box = add<engine::Rect>(engine::Size{width() + 2 * options.padding, height() + 2 * options.padding});
    box.isVisible = false;
    // Needed because the box is invisible and still has to take touches.
    box.isHitTestable = true;

    touchListener_ =
        touch.connect(*this, [this](const engine::TouchEvent& event) { return onButtonTouchClosure(event); });
}

DPadButton& RKDPad::makeButton(const DPadServices& services, DPadButtonRecord record, const char* defaultId)
{
    const LoadedSheet sheet = services.sheets.newImageSheet(record.sheet.imageSheet, record.sheet.sheetInfo);
    // The group owns the button; the map and the direction members only point to it.
    auto& button = insert(std::make_unique<DPadButton>(record.id.empty() ? defaultId : std::move(record.id),
                                                       padFrame(services.sheets, sheet, record.defaultImageName),
                                                       padFrame(services.sheets, sheet, record.overImageName)));
    button.setAnchor(record.referencePoint ? convertReferencePointConstantsToAnchor(*record.referencePoint)
                                           : engine::Point{record.anchorX.value_or(0.5), record.anchorY.value_or(0.5)});
    button.setPosition({record.xButtonOffset, record.yButtonOffset});
    // Ids must differ among the four. A repeated one would replace the earlier button in the map,
    // and releaseAllButtons, which walks the map, would no longer reach it.
    buttons[button.id] = &button;
    return button;
}

// Releases everything first, so at most one direction is pressed at a time. A null button leaves
// the pad at rest with both timers stopped.
void RKDPad::pressButton(DPadButton* button, std::optional<engine::TouchId> /*touchId*/)
{
    releaseAllButtons();
    if (button) {
        button->setPressed(true);
        pressedButton = button->id;
        resetHoldDelay();
    } else {
        pressedButton.reset();
        stopHoldDelay();
    }
}

// Also forgets the pressed id, so a caller that wants to tell of the release has to do so
// beforehand.
void RKDPad::releaseAllButtons()
{
    pressedButton.reset();
    for (const auto& [id, button] : buttons)
        button->setPressed(false);
    stopHoldDelay();
    stopHoldRefresh();
}

void RKDPad::startHoldDelay()
{
    // Without a delay time no timer starts, and since only this timer leads to startHoldRefresh, a
    // held button then does not repeat.
    if (holdDelayTime)
        startTimer(holdDelayTimerID, *holdDelayTime, [this] { startHoldRefresh(); });
}

void RKDPad::stopHoldDelay()
{
    stopTimer(holdDelayTimerID);
}

void RKDPad::resetHoldDelay()
{
    stopHoldDelay();
    startHoldDelay();
}

void RKDPad::startHoldRefresh()
{
    // Repeats until stopHoldRefresh, which every press and release reaches through
    // releaseAllButtons.
    if (holdRefreshTime)
        startTimer(
            holdRefreshTimerID, *holdRefreshTime, [this] { refresh(); }, engine::kForever);
}

void RKDPad::stopHoldRefresh()
{
    stopTimer(holdRefreshTimerID);
}

void RKDPad::refresh()
{
    const auto pressed = pressedButton ? buttons.find(*pressedButton) : buttons.end();
    if (pressed == buttons.end())
        return;
    // A repeat names the button itself as the target, while events from touches name the pad.
    tell(DPadPhase::pressed, *pressed->second);
}

// Splits the pad's rectangle along its diagonals into four triangles that meet in the centre, the
// local origin. In a pad of 100 by 100, the point (30, -10) lies further sideways than up and so
// belongs to the right button. A point outside the rectangle gives null.
DPadButton* RKDPad::buttonAt(double contentX, double contentY)
{
    const engine::Point local = contentToLocal({contentX, contentY});
    const double w = width() / 2;
    const double h = height() / 2;
    const engine::Point origin{0, 0};
    const engine::Point topLeft{-w, -h};
    const engine::Point topRight{w, -h};
    const engine::Point bottomLeft{-w, h};
    const engine::Point bottomRight{w, h};

    // In this order, so that the centre and the upper diagonals go up, the lower right one right and the lower left
    // one down.
    if (pPointInTriangle(local, origin, topLeft, topRight))
        return up_;
    if (pPointInTriangle(local, origin, topRight, bottomRight))
        return right_;
    if (pPointInTriangle(local, origin, bottomLeft, bottomRight))
        return down_;
    if (pPointInTriangle(local, origin, topLeft, bottomLeft))
        return left_;
    return nullptr;
}

bool RKDPad::onButtonTouch(const engine::TouchEvent& event)
{
    DPadButton* under = buttonAt(event.x, event.y);
    // An empty pressedButton equals no id, so this is false while nothing is pressed.
    const bool isOnPressed = under && pressedButton == under->id;
    switch (event.phase) {
    case engine::TouchPhase::began:
        takeFocus(event.id);
        pressButton(under, event.id);
        tell(DPadPhase::pressed, *this);
        break;
    case engine::TouchPhase::moved:
        // The same direction goes on: pressButton is not called, and the hold timers keep running.
        if (isOnPressed) {
            tell(DPadPhase::moved, *this);
            break;
        }
        // Told before pressButton replaces the id. Sliding from left to up gives a release with
        // left and then a press with up.
        if (pressedButton)
            tell(DPadPhase::released, *this);
        // If the finger has left all four triangles this clears the state, and no press follows.
        // Coming back onto one presses again.
        pressButton(under, event.id);
        // A finger that slid onto the pad from elsewhere is held too, or its end would go to whatever lies under it
        // and leave the direction pressed.
        if (pressedButton) {
            takeFocus(event.id);
            tell(DPadPhase::pressed, *this);
        }
        break;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled:
        // The pad hands the finger back, or it would keep every later touch of that id from the rest of the screen.
        releaseFocus(event.id);
        // Must precede the clearing below, or the event would carry no button.
        if (pressedButton)
            tell(DPadPhase::released, *this);
        pressButton(nullptr, event.id);
        break;
    }
    // The touch counts as handled in every phase, even where no direction lies under it.
    return true;
}

void RKDPad::tell(DPadPhase phase, engine::DisplayObject& target)
{
    runtime_.custom<DPadEvent>().emit({.phase = phase, .target = &target, .button = pressedButton});
}

} // namespace rk
