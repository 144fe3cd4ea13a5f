/*
 * Keeps a ring of slots, each holding the recipe for one image, and builds or drops the images as
 * they come and go. The constructor checks the options, then `initialize` extends the ring with
 * copies of the cycle and builds them until one lands off screen. From then on `moveBackground`
 * walks the ring on every call: an empty slot is filled next to its leader, the neighbour that
 * `leaderOf` picks by the sign of travel, and an image that has left empties its slot. Both ways
 * of placing, `infoToImage` and `buildFollower`, get their image from `build`, which also draws
 * the offsets that later set the gap to the next image.
 */
#include "rkgamekit/display/widgets/bars/MovingBackground.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "engine/display/Image.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <cmath>
#include <utility>

namespace rk {

double BackgroundSense::norm() const
{
    return std::hypot(x, y);
}

void BackgroundSense::normalize()
{
    if (const double length = norm(); length > 0) {
        x /= length;
        y /= length;
    }
}

MovingBackground::MovingBackground(WidgetServices services, MovingBackgroundOptions& options)
    : services_(services), velocity_(options.velocity)
{
    if (options.images.empty())
        throw engine::Error("list of images is empty");
    // The two tests agree when both components are zero or when neither is, so (0, 0) and (1, 1)
    // are refused while (0, -3) passes.
    if ((options.sense.x == 0) == (options.sense.y == 0))
        throw engine::Error("Sense must be either vertical or horizontal");

    // Each step multiplies the velocity by the sense, so the velocity is a true distance only at
    // length 1: (0, -3) becomes (0, -1).
    options.sense.normalize();
    sense_ = options.sense;
    // A velocity that starts below 0 sends the images the other way, so their followers come from the other side.
    lastVelocitySign_ = velocity_ < 0 ? -1 : 1;
    const int senseSign = sense_.x < 0 || sense_.y < 0 ? -1 : 1;
    // Two reversals cancel out: a sense of -1 with a velocity of -2 gives +1, a motion to the
    // right or downwards.
    travelSign_ = senseSign * static_cast<int>(lastVelocitySign_);

    for (const MovingBackgroundImage& info : options.images)
        ring_.push_back({.info = info});
    // Must be taken before `initialize` appends its copies, since it chooses them by this modulus.
    cycleLength_ = ring_.size();
    initialize();

    options.images.clear();
    for (const Slot& slot : ring_)
        options.images.push_back(slot.info);
}

void MovingBackground::setVelocity(double velocity)
{
    if (velocity != 0) {
        const double sign = velocity < 0 ? -1 : 1;
        // Compares with the last sign that was not 0, so the velocities 2, 0, -2 turn the side
        // once, at -2, and 2, 0, 3 never do.
        if (sign != lastVelocitySign_)
            travelSign_ = -travelSign_;
        lastVelocitySign_ = sign;
    }
    velocity_ = velocity;
}

void MovingBackground::moveBackground(std::optional<double> velocity)
{
    if (velocity)
        setVelocity(*velocity);
    const engine::Point step{velocity_ * sense_.x, velocity_ * sense_.y};
    for (std::size_t index = 0; index < ring_.size(); ++index) {
        Slot& slot = ring_[index];
        if (!slot.image) {
            const Slot& leader = leaderOf(index);
            if (leader.image && !isOffScreen(*leader.image) && hasReached(*leader.image))
                buildFollower(slot, leader);
        } else if (isOffScreen(*slot.image)) {
            // The test above sees the position from the end of the previous step. Clearing the
            // slot lets it be built again, with new offsets, when its leader is next due.
            slot.image->removeSelf();
            slot.image.reset();
        }
        // Also moves an image built just above, which is first tested for having left on the next
        // call.
        if (slot.image)
            slot.image->translate(step);
    }
}

bool MovingBackground::infoToImage(int slotNumber)
{
    Slot& slot = ring_.at(slotNumber - 1);
    engine::DisplayObject& image = build(slot);
    const engine::Point half = halfSizeOf(image);
    const RKScreenDimensions& screen = services_.screen;

    const Slot* previous = slotNumber > 1 ? &ring_[slotNumber - 2] : nullptr;
    // The exchange stands first so that the flag is cleared even when there is no previous image.
    if (!std::exchange(startsFill_, false) && previous && previous->image) {
        // Against the travel of a positive sense, whatever the sign: the fill always runs leftwards or upwards.
        const engine::DisplayObject& before = *previous->image;
        const engine::Point beforeHalf = halfSizeOf(before);
        // The gap belongs to the previous slot, not to the new one. With the right edge at 480,
        // images 100 wide and offsets of 10, the centres fall at 430, 320 and 210.
        if (isHorizontal())
            image.setPosition({before.x - (previous->offsets.x + beforeHalf.x + half.x), screen.centerY});
        else
            image.setPosition({screen.centerX, before.y - (previous->offsets.y + beforeHalf.y + half.y)});
    } else if (isHorizontal()) {
        image.setPosition({screen.screenRight - half.x, screen.centerY});
    } else {
        image.setPosition({screen.centerX, screen.screenBottom - half.y});
    }
    return isOffScreen(image);
}

void MovingBackground::initialize()
{
    std::size_t copied = 0;
    bool isOff = false;
    // Starts at the screen's edge even if the slot before the first copy holds an image, as it can
    // when this runs again on a ring in use.
    startsFill_ = true;
    while (!isOff) {
        ring_.push_back({.info = ring_[copied % cycleLength_].info});
        ++copied;
        isOff = infoToImage(slotCount());
        // From here on the slot one cycle back is a copy built by this fill too, so the two
        // positions can be compared.
        if (!isOff && copied > cycleLength_)
            checkAdvance(ring_.size() - 1);
    }

    // Completes the last cycle so that the ring's length stays a multiple of the cycle and the
    // order holds where the end meets the start. With 3 entries, 4 copies end on entry 0, so
    // entries 1 and 2 follow, 9 slots in all; 3 copies end on entry 2, and a whole further cycle
    // follows.
    const std::size_t lastCopied = (copied - 1) % cycleLength_;
    const std::size_t restFrom = lastCopied + 1 == cycleLength_ ? 0 : lastCopied + 1;
    for (std::size_t entry = restFrom; entry < cycleLength_; ++entry)
        ring_.push_back({.info = ring_[entry].info});
}

engine::Point MovingBackground::halfSizeOf(const engine::DisplayObject& image)
{
    return {image.width() * image.xScale / 2, image.height() * image.yScale / 2};
}

// Counts an image that only touches an edge as off: with the left edge at 0, one 100 wide is off
// from x = -50. The group's own position is added, so moving the group changes the result.
bool MovingBackground::isOffScreen(const engine::DisplayObject& image) const
{
    const RKScreenDimensions& screen = services_.screen;
    const engine::Point at = image.position() + position();
    const engine::Point half = halfSizeOf(image);
    return at.x >= screen.screenRight + half.x || at.x <= screen.screenLeft - half.x ||
           at.y <= screen.screenTop - half.y || at.y >= screen.screenBottom + half.y;
}

// Looks at the leader's front edge as the sense points, whatever the velocity's sign. With a sense
// of (1, 0), a leader 100 wide has reached the screen from x = screenLeft - 50.
bool MovingBackground::hasReached(const engine::DisplayObject& leader) const
{
    const RKScreenDimensions& screen = services_.screen;
    const engine::Point half = halfSizeOf(leader);
    return (sense_.x > 0 && leader.x + half.x >= screen.screenLeft) ||
           (sense_.x < 0 && leader.x - half.x <= screen.screenRight) ||
           (sense_.y > 0 && leader.y + half.y >= screen.screenTop) ||
           (sense_.y < 0 && leader.y - half.y <= screen.screenBottom);
}

double MovingBackground::draw(const BackgroundOffset& offset) const
{
    if (const auto* fixed = std::get_if<double>(&offset))
        return *fixed;
    const auto& range = std::get<OffsetRange>(offset);
    // A range from 10 to 30 and a draw of 0.25 give 15.
    return range.min + services_.engine.random.uniform() * (range.max - range.min);
}

engine::DisplayObject& MovingBackground::build(Slot& slot)
{
    if (slot.image)
        slot.image->removeSelf();

    const MovingBackgroundImage& info = slot.info;
    std::unique_ptr<engine::DisplayObject> made;
    // A file without both a width and a height counts as not given, and the sheet frame is tried
    // next.
    if (!info.file.empty() && info.width && info.height) {
        made = std::make_unique<engine::Image>(services_.engine.textures, info.file,
                                               engine::Size{*info.width, *info.height});
        made->setAnchor({0.5, 0.5});
    } else if (isGiven(info.imageSheet) && isGiven(info.sheetInfo) && info.imageName) {
        made = services_.sheets.imageFromImageSheet(services_.sheets.newImageSheet(info.imageSheet, info.sheetInfo),
                                                    *info.imageName);
        if (!made)
            throw engine::Error("ERROR : RKMovingBackground : new - cant find the frame of an image");
        // Placement treats an image's position as its centre. An image from `newImage` keeps its
        // own anchor, so the builder has to centre it.
        made->setAnchor({0.5, 0.5});
    } else if (info.newImage) {
        made = info.newImage(info);
        if (!made)
            throw engine::Error("ERROR : RKMovingBackground : new - the builder of an image made nothing");
    } else {
        throw engine::Error("ERROR: RKMovingBackground - Images info not provided correctly");
    }

    // Drawn once per build and kept, because the follower reads them when it is placed, perhaps
    // many steps later.
    slot.offsets = {draw(info.offsetX), draw(info.offsetY)};
    engine::DisplayObject& image = insert(std::move(made));
    slot.image = image;
    return image;
}

void MovingBackground::buildFollower(Slot& slot, const Slot& leader)
{
    const engine::DisplayObject& ahead = *leader.image;
    const engine::Point aheadHalf = halfSizeOf(ahead);
    engine::DisplayObject& image = build(slot);
    const engine::Point half = halfSizeOf(image);
    const RKScreenDimensions& screen = services_.screen;
    // The centres lie the leader's offset plus both half sizes apart. With the leader at 50, an
    // offset of 10 and halves of 50 and 30, the follower stands at -40 for a sign of +1 and at 140
    // for -1.
    if (isHorizontal())
        image.setPosition(
            {ahead.x - travelSign_ * (leader.offsets.x + aheadHalf.x + half.x), screen.centerY + leader.offsets.y});
    else
        image.setPosition(
            {screen.centerX + leader.offsets.x, ahead.y - travelSign_ * (leader.offsets.y + aheadHalf.y + half.y)});
}

MovingBackground::Slot& MovingBackground::leaderOf(std::size_t index)
{
    const std::size_t count = ring_.size();
    // Adding the count before taking 1 away keeps the unsigned index from wrapping below 0: in a
    // ring of 9, slot 0 follows slot 8.
    return ring_[travelSign_ > 0 ? (index + count - 1) % count : (index + 1) % count];
}

void MovingBackground::checkAdvance(std::size_t newest) const
{
    // Over a whole cycle the images must move on towards the far edge, or the fill would never reach it.
    const Slot& first = ring_[newest - cycleLength_];
    const Slot& last = ring_[newest];
    if (!first.image || !last.image)
        return;
    const auto along = [this](const Slot& slot) { return isHorizontal() ? slot.image->x : slot.image->y; };
    // Two images 100 wide with offsets of -100 advance by 0 per cycle and are refused; offsets of
    // -90 advance by 20 and pass.
    if (along(first) - along(last) <= 0)
        throw engine::Error("ERROR : RKMovingBackground : initialize - the sizes and offsets of the images add up to "
                            "0 or less along the axis, so they can never fill the screen");
}

} // namespace rk
