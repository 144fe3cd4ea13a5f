// How a table view follows a finger, highlights and taps its rows, glides on after a flick and bounces at its ends.
#include "engine/Engine.hpp"
#include "rkgamekit/display/lists/Dragging.hpp"
#include "rkgamekit/display/lists/TableList.hpp"

#include <cmath>
#include <utility>

namespace rk {
namespace {

using engine::FrameEvent;
using engine::TouchEvent;
using engine::TouchPhase;

/// A press held longer than this highlights its row.
constexpr double kHighlightDelay = 100;
/// Below this many units per millisecond a glide ends.
constexpr double kTableStopSpeed = 0.01;
/// The speed, in units per millisecond, with which `scrollTo` sets off.
constexpr double kScrollToSpeed = 100;
constexpr double kBounceTime = 400;

} // namespace

// Registers a frame step unless it is already running, so callers may start a step without knowing
// its state. The subscription's slot is the step's number in Step, so steps_ needs a place for
// each enumerator.
void TableList::start(Step step)
{
    const auto listen = [this](void (TableList::*frameStep)(const FrameEvent&)) {
        return engine_.runtime.enterFrame.connect(
            *this, [this, frameStep](const FrameEvent& event) { (this->*frameStep)(event); });
    };
    auto& subscription = steps_[static_cast<int>(step)];
    if (subscription)
        return;
    switch (step) {
    case Step::highlight: subscription = listen(&TableList::showHighlight); break;
    case Step::fling: subscription = listen(&TableList::scrollList); break;
    case Step::header:
        subscription = engine_.runtime.enterFrame.connect(*this, [this](const FrameEvent&) { moveCat(); });
        break;
    case Step::velocity: subscription = listen(&TableList::trackVelocity); break;
    }
}

void TableList::stop(Step step)
{
    steps_[static_cast<int>(step)].reset();
}

// Works as a flick: it sets a high downward speed and leaves the rest to scrollList, which bounces
// the list back once the first row has passed the top. The start time is set to now so that the
// first frame doesn't count the time since an earlier glide.
void TableList::scrollTo(double toY, double /*time*/)
{
    yVal = toY;
    if (isCleanedUp_)
        return;
    flingTime_ = engine_.clock.now();
    velocity_ = kScrollToSpeed;
    start(Step::fling);
}

void TableList::cleanUp()
{
    if (isCleanedUp_)
        return;
    // Steps and bounce stop first, since they move listItems, which is removed below.
    for (auto& step : steps_)
        step.reset();
    tween.cancel();
    for (TableRow* row : rows())
        row->touchHandling.disconnect();
    while (numChildren() > 0)
        child(numChildren() - 1).removeSelf();
    // These pointers refer to headers that have just been removed. The flag is set last because
    // rows() returns nothing once it is set, and the loop above needs the rows.
    c.clear();
    isCleanedUp_ = true;
}

std::unique_ptr<TableRow> TableList::newListItem(const TableRowLook& look,
                                                 std::unique_ptr<engine::DisplayObject> content, int id)
{
    auto row = std::make_unique<TableRow>(engine_, look, rowSize, id);
    row->showContent(std::move(content));
    // The handler holds the row and not its id, because render() gives the same row other entries
    // as the list scrolls. The reference stays good as long as the row lives, and the row owns the
    // connection's handle.
    TableRow& touched = *row;
    row->touchHandling = row->touch.connect(
        *this, [this, &touched](const TouchEvent& event) { return newListItemHandler(touched, event); });
    return row;
}

bool TableList::newListItemHandler(TableRow& row, const TouchEvent& event)
{
    if (isCleanedUp_)
        return false;
    if (event.phase == TouchPhase::began) {
        row.takeFocus(event.id);
        row.isFocus = true;
        startY_ = prevY_ = event.y;
        delta_ = 0;
        velocity_ = 0;
        // The first speed is measured from here, and not from where an earlier drag left off.
        lastY_ = listItems.y;
        lastTime_ = event.time;
        // A bounce or glide still under way would go on changing listItems.y against the finger.
        tween.cancel();
        stop(Step::fling);
        start(Step::header);
        start(Step::velocity);
        if (row.hasOver()) {
            pressed_ = row;
            pressTime_ = engine_.clock.now();
            start(Step::highlight);
        }
        return true;
    }
    // A touch that didn't begin on this row, or whose drag has already ended, is swallowed without
    // moving the list.
    if (!row.isFocus)
        return true;

    if (event.phase == TouchPhase::moved) {
        // The first move means a drag and not a hold, so the delayed highlight is called off.
        stop(Step::highlight);
        if (!isSelectionMode_)
            row.showOver(false);
        delta_ = event.y - prevY_;
        prevY_ = event.y;
        const std::vector<TableRow*> shown = rows();
        // Beyond an end the list follows the finger at half its speed.
        const bool isPastTop = !shown.empty() && shown.front()->id == 1 && listItems.y > top;
        const bool isPastBottom = !shown.empty() && shown.back()->id == entryCount() && listItems.y < bottom;
        listItems.y += isPastTop || isPastBottom ? delta_ / 2 : delta_;
        updateRender();
        return true;
    }
    return endDrag(row, event);
}

// Ends the touch for every phase other than began and moved, and hands the list to scrollList with
// the speed that trackVelocity last measured. A tap also starts that step: with no speed it runs
// for one frame, which is enough to bounce a list released beyond its top.
bool TableList::endDrag(TableRow& row, const TouchEvent& event)
{
    flingTime_ = event.time;
    stop(Step::header);
    stop(Step::velocity);
    start(Step::fling);

    bool result = true;
    // The distance is the net vertical one since the press. A touch that ends in another phase,
    // such as a cancelled one, is no tap, nor is one on a header's row.
    const bool isTap = event.phase == TouchPhase::ended && !row.isHeader() &&
                       row.contentBounds().contains(event.position()) && std::abs(event.y - startY_) < kDragThreshold;
    if (isTap) {
        // A row that the hold has already highlighted is skipped, as turning off the old row would
        // turn off this one.
        if (row.hasOver() && highlighted_.get() != &row) {
            row.showOver(true);
            if (TableRow* old = highlighted_.get())
                old->showOver(false);
            highlighted_ = row;
        }
        if (row.onRelease)
            result = row.onRelease(event);
    }
    if (!isSelectionMode_)
        row.showOver(false);
    stop(Step::highlight);
    row.releaseFocus();
    row.isFocus = false;
    return result;
}

void TableList::showHighlight(const FrameEvent& /*event*/)
{
    if (engine_.clock.now() - pressTime_ <= kHighlightDelay)
        return;
    // The old row goes dark before the pressed one lights up, so that holding the same row again
    // leaves it lit.
    if (TableRow* old = highlighted_.get())
        old->showOver(false);
    if (TableRow* row = pressed_.get())
        row->showOver(true);
    highlighted_ = pressed_;
    stop(Step::highlight);
}

void TableList::scrollList(const FrameEvent& event)
{
    // The step stops itself but still finishes this pass, so a list that came to rest past an end
    // gets its bounce.
    if (std::abs(velocity_) < kTableStopSpeed) {
        velocity_ = 0;
        stop(Step::fling);
    }
    const double dt = event.time - flingTime_;
    flingTime_ += dt;
    velocity_ *= kFriction;
    listItems.y = std::floor(listItems.y + velocity_ * dt);

    moveCat();
    updateRender();

    const std::vector<TableRow*> shown = rows();
    if (shown.empty())
        return;
    if (shown.front()->id == 1 && listItems.y > 0)
        return bounceTo(listItems.yInit);

    const double total = contentHeight();
    // With a content height of 1000, a view of 400 and rows of 50, the list bounces once y is
    // below -625, and settles at -600. Content shorter than the view returns to its starting place
    // instead.
    if (shown.back()->id == entryCount() && listItems.y < 0) {
        if (total > viewSize && listItems.y < -total + viewSize - rowSize / 2)
            bounceTo(std::ceil(viewSize - total));
        else if (total < viewSize)
            bounceTo(listItems.yInit);
    }
}

void TableList::bounceTo(double restY)
{
    velocity_ = 0;
    stop(Step::fling);
    // The headers are placed from listItems.y, so they need their own step to keep up while the
    // transition moves the rows.
    start(Step::header);
    tween = engine_.transitions.to(listItems, {.time = kBounceTime, .easing = engine::easing::outQuad, .y = restY});
}

void TableList::trackVelocity(const FrameEvent& event)
{
    // Rows that went from -100 to -84 in 16 ms give a speed of 1. Measuring by frame takes all
    // touch moves between two frames together.
    const double dt = event.time - lastTime_;
    // A frame that took no time tells no speed.
    if (dt != 0)
        velocity_ = (listItems.y - lastY_) / dt;
    lastY_ = listItems.y;
    lastTime_ = event.time;
}

} // namespace rk
