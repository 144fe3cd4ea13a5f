#include "rkgamekit/display/maps/MapOverlay.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/display/maps/ScrollingMap.hpp"

namespace rk {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;

/// A finger that comes this near the window's edge is taken to leave it.
constexpr double kOverlayEdgeMargin = 5;

} // namespace

MapOverlay::MapOverlay(engine::Engine& engine, ScrollingMap& map, const engine::Bounds& borders)
    : Rect({borders.width(), borders.height()}, borders.center()), map_(map), edges_(contentBounds())
{
    isVisible = false;
    isHitTestable = true;
    touch.connect(*this, [this](const TouchEvent& event) { return onTouch(event); });

    // A finger whose end nobody took still lifts.
    engine.stage.touch.connect(*this, [this](const TouchEvent& event) {
        if (event.isOver()) {
            touches = std::max(touches - 1, 0);
            if (firstTouch && firstTouch->id == event.id)
                firstTouch.reset();
        }
        return false;
    });
    // Fingers that were down when the app went away never tell their end.
    engine.runtime.system.connect(*this, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend)
            map_.resetMapScrollTouches();
    });
}

bool MapOverlay::onTouch(const TouchEvent& event)
{
    if (touches >= 2 && !event.isOver()) {
        handOn(event);
        return true;
    }
    if (touches == 1 && event.phase == TouchPhase::began) {
        // A second finger: both go to the hit area, which starts a pinch.
        touches = 2;
        const MapHitArea* area = map_.hitArea();
        if (area && area->numTouches == 0 && firstTouch)
            handOn(*firstTouch);
        handOn(event);
        return true;
    }
    if (event.phase == TouchPhase::began) {
        if (++touches == 1)
            firstTouch = event;
        return false;
    }
    if (event.isOver()) {
        if (touches > 0 && --touches == 0)
            firstTouch.reset();
        return false;
    }
    if (isNearEdge(event.position())) {
        touches = std::max(touches - 1, 0);
        if (firstTouch && firstTouch->id == event.id)
            firstTouch.reset();
        return false;
    }
    // A finger that slid in from outside counts from here.
    if (touches == 0) {
        touches = 1;
        firstTouch = event;
    }
    handOn(event);
    return false;
}

void MapOverlay::hear(const TouchEvent& event)
{
    TouchEvent heard = event;
    heard.target = this;
    engine::TouchDispatcher::sendTo(*this, heard);
}

void MapOverlay::reset()
{
    touches = 0;
    firstTouch.reset();
}

void MapOverlay::handOn(const TouchEvent& event) const
{
    if (MapHitArea* area = map_.hitArea()) {
        TouchEvent handed = event;
        handed.target = area;
        engine::TouchDispatcher::sendTo(*area, handed);
    }
}

bool MapOverlay::isNearEdge(engine::Point point) const
{
    return point.x >= edges_.xMax - kOverlayEdgeMargin || point.x <= edges_.xMin + kOverlayEdgeMargin ||
           point.y >= edges_.yMax - kOverlayEdgeMargin || point.y <= edges_.yMin + kOverlayEdgeMargin;
}

} // namespace rk
