// A window of 200 by 200 onto a map, and fingers that touch it through the stage.
#pragma once

#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "support/EngineTest.hpp"

namespace test {

class MapTest : public EngineTest {
protected:
    static constexpr engine::Bounds kWindow{20, 40, 220, 240};
    static constexpr engine::Point kMiddle{120, 140};

    /// A group on the stage with one rectangle of that size, its top-left corner at that point.
    engine::Group& makeMap(engine::Size size, engine::Point topLeft = {kWindow.xMin, kWindow.yMin})
    {
        auto& map = stage().add<engine::Group>();
        map.add<engine::Rect>(size, engine::Point{topLeft.x + size.width / 2, topLeft.y + size.height / 2});
        return map;
    }

    void down(engine::Point at, engine::TouchId id = 1) { touch(engine::TouchPhase::began, at, id); }
    void move(engine::Point at, engine::TouchId id = 1) { touch(engine::TouchPhase::moved, at, id); }
    void up(engine::Point at, engine::TouchId id = 1) { touch(engine::TouchPhase::ended, at, id); }
    void frame() { host().step(); }
    /// What the window makes of a step of the wheel or of two fingers on a touchpad.
    void pinch(engine::Point at, double scale) { engine().sendPinch(at, scale); }

    /// Down, a move in each of `frames` frames, and up after a rest that throws nothing.
    void slowDrag(engine::Point from, engine::Point to, int frames = 4, engine::TouchId id = 1)
    {
        down(from, id);
        for (int step = 1; step <= frames; ++step) {
            frame();
            move(from + (to - from) * (1.0 * step / frames), id);
        }
        wait(300);
        up(to, id);
    }

    /// Two fingers land 40 apart and spread to 140: one pinch step of 1.05, the first move only measuring.
    void spreadTwoFingers()
    {
        down({60, 140}, 1);
        down({100, 140}, 2);
        move({120, 140}, 2);
        move({200, 140}, 2);
    }

    static engine::Point topLeftOf(const engine::DisplayObject& object)
    {
        const engine::Bounds box = object.contentBounds();
        return {box.xMin, box.yMin};
    }
};

} // namespace test
