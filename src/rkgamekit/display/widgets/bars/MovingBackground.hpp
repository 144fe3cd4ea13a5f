// An endless background that scrolls along one axis: a cycle of images laid end to end, each built just before it
// comes on screen and removed once it has left. It has no clock of its own: it moves one step whenever its owner calls
// `moveBackground`, so its velocity is a distance per call.
//
//     auto& clouds = insert(std::make_unique<MovingBackground>(services, options));
//     ... every frame: clouds.moveBackground();
#pragma once

#include "engine/display/Group.hpp"
#include "rkgamekit/display/widgets/WidgetServices.hpp"
#include "rkgamekit/display/widgets/bars/MovingBackgroundOptions.hpp"

#include <optional>
#include <vector>

namespace rk {

class MovingBackground : public engine::Group {
public:
    /// Checks the options, normalises their sense in place and lays out the first screenful, from the right edge
    /// leftwards or from the bottom edge upwards. `options.images` grows by the cycles of the ring. Throws for an empty
    /// list, for a sense that is not along one axis, and for images whose sizes and offsets never fill the screen.
    MovingBackground(WidgetServices services, MovingBackgroundOptions& options);

    /// A velocity of the other sign turns the side on which new images come; 0 keeps the side.
    void setVelocity(double velocity);
    /// Takes the velocity when given, then runs one step: builds the followers that are due, drops the images that
    /// have left the screen, and moves the others.
    void moveBackground(std::optional<double> velocity = std::nullopt);
    /// Builds the image of the slot (counted from 1) for the first fill and places it: the first of a fill at the
    /// screen's edge, a later one behind the image of the slot before. True when it lies wholly off screen.
    bool infoToImage(int slot);
    /// Appends copies of the cycle, building each, until one lands off screen; then the rest of the cycle.
    void initialize();

    double velocity() const { return velocity_; }
    /// +1 while new images come in behind against the sense, -1 while they come from the other side.
    int travelSign() const { return travelSign_; }
    const BackgroundSense& sense() const { return sense_; }

    /// The slots of the ring: the given entries, the copies of the fill and the rest of the cycle.
    int slotCount() const { return static_cast<int>(ring_.size()); }
    const MovingBackgroundImage& infoAt(int slot) const { return ring_.at(slot - 1).info; }
    /// Null while the slot shows nothing.
    engine::DisplayObject* imageAt(int slot) const { return ring_.at(slot - 1).image.get(); }
    /// The offsets drawn when the slot's image was last built.
    engine::Point offsetsAt(int slot) const { return ring_.at(slot - 1).offsets; }

private:
    struct Slot {
        MovingBackgroundImage info;
        engine::Weak<engine::DisplayObject> image;
        engine::Point offsets;
    };

    bool isHorizontal() const { return sense_.x != 0; }
    /// Half its width and height, as scaled.
    static engine::Point halfSizeOf(const engine::DisplayObject& image);
    bool isOffScreen(const engine::DisplayObject& image) const;
    bool hasReached(const engine::DisplayObject& leader) const;
    double draw(const BackgroundOffset& offset) const;

    /// Builds the slot's image and draws its offsets; it is not placed yet.
    engine::DisplayObject& build(Slot& slot);
    void buildFollower(Slot& slot, const Slot& leader);
    Slot& leaderOf(std::size_t index);
    /// Refuses a fill whose newest cycle, ending at that index, brings it no nearer to the far edge.
    void checkAdvance(std::size_t newest) const;

    WidgetServices services_;
    std::vector<Slot> ring_;
    /// The number of entries given.
    std::size_t cycleLength_ = 0;
    BackgroundSense sense_;
    double velocity_ = 0;
    /// The sign of the latest velocity that was not 0, which decides the side whatever comes between.
    double lastVelocitySign_ = 1;
    int travelSign_ = 1;
    /// The next image of the fill is its first.
    bool startsFill_ = false;
};

} // namespace rk
