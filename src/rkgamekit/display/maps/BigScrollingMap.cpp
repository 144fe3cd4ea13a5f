/*
 * Scrolls, flings and zooms a map behind a fixed window and places objects on it. A fling calls
 * moveMapBy frame by frame, which asks the callback, limits each axis against scrollBorders and
 * then shifts the map. The callbacks, the last deltas asked about and the fling itself sit in
 * module_, so what one map changes there reaches the others that share it. The map may be removed
 * while the scroller lives on, so methods look it up afresh and deal with null.
 */
#include "rkgamekit/display/maps/BigScrollingMap.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <algorithm>

namespace rk {
namespace {

using engine::Point;

/// A fling asks to stop once both of its speeds are under this many units per ms.
constexpr double kBigMapFlingEnd = 0.01;
/// The rounded bars are light grey, three quarters opaque.
constexpr ByteColor kRoundedBarGrey{175, 175, 175, 0.75 * 255};

MapBarLayout bigMapBars(const MapBarOptions& options)
{
    return {.width = options.width.value_or(10),
            .xOffset = options.xOffset.value_or(0),
            .yOffset = options.yOffset.value_or(0),
            .sliderColor = options.customSliderRGB.value_or(ByteColor{75, 75, 75}),
            .arrow = options.customArrow,
            .bottomImage = options.bottomBarBG,
            .sideImage = options.sideBarBG,
            .roundedColor = kRoundedBarGrey.fill()};
}

// A map that implements MapExtent answers for itself, because the box of its children may cover
// less than the whole map.
double mapWidthOf(const engine::Group& map)
{
    const auto* extent = dynamic_cast<const MapExtent*>(&map);
    return extent ? extent->getWidth() : map.contentWidth();
}

double mapHeightOf(const engine::Group& map)
{
    const auto* extent = dynamic_cast<const MapExtent*>(&map);
    return extent ? extent->getHeight() : map.contentHeight();
}

/// Where an object of that size is centred along one axis so that it stays on a map of that length.
double keptOnBigMap(double origin, double mapLength, double position, double size)
{
    // With origin 0, a map of 100 and an object of 20 at 95, the far edge would be at 105, so the
    // centre becomes 90. The far edge is tested first, so an object longer than the map lines up
    // with that edge when both would be crossed.
    if (mapLength < origin + position + size / 2)
        return origin + mapLength - size / 2;
    if (position - size / 2 < origin)
        return origin + size / 2;
    return origin + position;
}

} // namespace

BigMapModuleState::BigMapModuleState(engine::Runtime& runtime) : fling(runtime, kBigMapFlingEnd) {}

// The base gets a pointer to the fling that shares ownership of the whole module, so the module
// lives as long as either holder. The base is initialised before module_, so `module` is copied
// there first and moved from only afterwards.
BigScrollingMap::BigScrollingMap(engine::Engine& engine, std::shared_ptr<BigMapModuleState> module,
                                 const RKScreenDimensions& screen, engine::Group& map,
                                 const engine::Bounds& scrollBorders, const MapBarOptions& barOptions,
                                 const std::optional<MapMaskOptions>& maskOptions, std::optional<double> maxZoom)
    : MapScroller(engine, std::shared_ptr<MapFling>(module, &module->fling), map,
                  {.scrollBorders = scrollBorders,
                   .bars = bigMapBars(barOptions),
                   .mask = maskOptions,
                   .barGroup = false,
                   .touches = {.consumes = false, .beginsUnseenMoves = false, .endsUnseenTouches = true}}),
      module_(std::move(module)), screenOrigin_{screen.screenLeft, screen.screenTop}, maxZoom_(maxZoom)
{
    enableMapControl();
    enableBarControl();
    // The anchor of a group counts only with its children anchored, so the map's x and y stay its origin's.
    map.setAnchor({0.5, 0.5});
}

void BigScrollingMap::focusOnPoint(double x, double y)
{
    glide({x, y}, {-x, -y}, {});
}

void BigScrollingMap::focusOnItem(const engine::DisplayObject& item)
{
    // The item's position is in the map's own coordinates, while focusOnPoint wants a point of the
    // screen, hence the conversion. Without a map nothing happens.
    if (const engine::Group* map = this->map()) {
        const Point place = map->localToContent(item.position());
        focusOnPoint(place.x, place.y);
    }
}

void BigScrollingMap::hideBars()
{
    showEverything(false);
}

void BigScrollingMap::showBars()
{
    showEverything(true);
}

void BigScrollingMap::showEverything(bool shown)
{
    // Some of these may be null, such as the arrows when no arrow picture was asked for.
    const std::initializer_list<engine::DisplayObject*> parts{bottomBar.view, sideBar.view, bottomSlider,
                                                              sideSlider,     bottomArrow,  sideArrow};
    for (engine::DisplayObject* part : parts)
        if (part)
            part->isVisible = shown;
}

void BigScrollingMap::cleanMapScrolling()
{
    if (MapHitArea* area = hitArea())
        area->removeSelf();
    dropGlide();
    // Stopped directly and not through stopFling, where onStopMoving could refuse. The fling is
    // the module's, so one that another map started ends here too.
    fling()->stop();
}

Point BigScrollingMap::setNewCenterPoint(Point& point)
{
    engine::Group* map = this->map();
    if (!map)
        return point;
    // The point is measured from the map's top-left corner and is changed in place, so the
    // caller's variable holds the kept value as well. In a window 400 wide over a map 1000 wide, x
    // is held between 200 and 800. On a map narrower than the window the two limits cross, and the
    // lower one is tested first.
    const double halfWidth = scrollBorders.width() / 2;
    const double halfHeight = scrollBorders.height() / 2;
    const double width = map->contentWidth();
    const double height = map->contentHeight();
    if (point.x < halfWidth)
        point.x = halfWidth;
    else if (point.x > width - halfWidth)
        point.x = width - halfWidth;
    if (point.y < halfHeight)
        point.y = halfHeight;
    else if (point.y > height - halfHeight)
        point.y = height - halfHeight;

    // The map's origin is taken to be its middle. With the numbers above, a point at 200 puts the
    // origin 500 right of the screen's left edge, so the map's left edge meets it. No callback can
    // refuse this jump: onMoving is called afterwards and its answer is dropped.
    map->setPosition(
        {-point.x + width / 2 + screenOrigin_.x + halfWidth, -point.y + height / 2 + screenOrigin_.y + halfHeight});
    // The callback hears of the jump with the deltas of the last move it was asked about.
    if (module_->callbacks.onMoving)
        module_->callbacks.onMoving(module_->movingParams);
    return point;
}

engine::DisplayObject& BigScrollingMap::insertObjectAt(std::unique_ptr<engine::DisplayObject> object, Point position,
                                                       std::optional<Point> offset)
{
    if (!this->map())
        throw engine::Error("ERROR : RKBigMapScroll : insertObjectAt - the map has been removed");
    engine::Group& map = *this->map();
    // Measured before the object goes in, so that the object can't widen the box that it is to be
    // kept within.
    const double mapWidth = mapWidthOf(map);
    const double mapHeight = mapHeightOf(map);
    object->setAnchor({0.5, 0.5});
    object->setPosition({0, 0});
    engine::DisplayObject& placed = map.insert(std::move(object));
    const double width = placed.contentWidth();
    const double height = placed.contentHeight();
    placed.setPosition({keptOnBigMap(screenOrigin_.x, mapWidth, position.x, width),
                        keptOnBigMap(screenOrigin_.y, mapHeight, position.y, height)});
    // Added after the position was limited, so an offset may carry the object over the map's edge.
    if (offset)
        placed.translate(*offset);
    return placed;
}

bool BigScrollingMap::mayMove(Point delta)
{
    if (!module_->callbacks.onMoving)
        return true;
    // Stored before the question is put, so even a refused move leaves its deltas for
    // setNewCenterPoint to report.
    module_->movingParams = {.deltaX = delta.x, .deltaY = delta.y};
    return module_->callbacks.onMoving(module_->movingParams);
}

// There is no cancelling step: a drag that would widen a gap moves the map back against the border instead.
bool BigScrollingMap::moveMapBy(Point delta)
{
    // A map that has been removed stops a fling or a glide without a word.
    if (!isMapShown())
        return false;
    // A refusal still counts as success. MapFling stops on false, so a fling goes on losing speed
    // and asks again in the next frame.
    if (!mayMove(delta))
        return true;

    // One reading serves both axes, since the sideways shift below leaves yMin and yMax alone.
    // With borders from 0 to 400 and a map from -50 to 950, a dx of 80 would open a gap of 30 and
    // is cut to 50.
    const engine::Bounds box = *mapBounds();
    const engine::Bounds& borders = scrollBorders;
    double dx = delta.x;
    if (dx > 0 && box.xMin + dx > borders.xMin)
        dx = borders.xMin - box.xMin;
    else if (dx < 0 && box.xMax + dx < borders.xMax)
        dx = borders.xMax - box.xMax;
    if (dx != 0)
        shiftMap({dx, 0});

    double dy = delta.y;
    if (dy > 0 && box.yMin + dy > borders.yMin)
        dy = borders.yMin - box.yMin;
    else if (dy < 0 && box.yMax + dy < borders.yMax)
        dy = borders.yMax - box.yMax;
    if (dy != 0)
        shiftMap({0, dy});
    return true;
}

void BigScrollingMap::startFling(Point velocity)
{
    // A refusal leaves a fling that already runs untouched, since it is start that replaces it.
    if (module_->callbacks.onStartMoving && !module_->callbacks.onStartMoving())
        return;
    // Once the fling is slow, stopFling runs in each frame, so a refusing onStopMoving is asked
    // again until it agrees or a move fails.
    fling()->start(*this, velocity, [this] { stopFling(); });
}

void BigScrollingMap::stopFling()
{
    if (module_->callbacks.onStopMoving && !module_->callbacks.onStopMoving())
        return;
    fling()->stop();
}

void BigScrollingMap::scaleMap(engine::Group& map, double factor)
{
    if (factor > 1) {
        // With a limit of 2, a scale of 1.8 times 1.2 would give 2.16 and becomes 2 on both axes.
        // The test looks at xScale alone.
        if (maxZoom_ && map.xScale * factor >= *maxZoom_)
            map.setScale(*maxZoom_);
        else {
            map.xScale *= factor;
            map.yScale *= factor;
        }
        return;
    }
    // Never smaller than what covers the window.
    const engine::Bounds box = map.contentBounds();
    // The box already includes the present scale, so `cover` is a factor on top of it, not a
    // scale. For a window of 400 by 300 and a box of 500 by 600 it is the larger of 0.8 and 0.5: a
    // factor of 0.7 is raised to 0.8, while 0.9 stands. If the box is smaller than the window on
    // one axis, `cover` exceeds 1 and the map grows.
    const double cover = std::max(scrollBorders.width() / box.width(), scrollBorders.height() / box.height());
    const double applied = cover < factor ? factor : cover;
    map.xScale *= applied;
    map.yScale *= applied;
}

void BigScrollingMap::onHitAreaTouch(const engine::TouchEvent& event)
{
    // Touches that reach the hit area are passed on to the map, so its own listeners hear them
    // too.
    if (engine::Group* map = this->map())
        engine::TouchDispatcher::sendTo(*map, event);
}

} // namespace rk
