// Three gloops sit in shells on a bed of the sea. A finger drags one through a touch joint of the physics world;
// let go, it latches onto the nearest free shell, or swims back to its own. The shells and the gloops stand in a
// physics group, which the tide rocks to and fro: every body moves with it.
#include "engine/Engine.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/RoundedRect.hpp"
#include "engine/physics/World.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/effects/RKPhysicsGroup.hpp"
#include "rkgamekit/effects/latches/RKLatchable.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/TourLook.hpp"
#include "tour/pages/Pages.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace tour {
namespace {

using engine::Point;

constexpr std::array kShellPlaces{Point{70, 150}, Point{250, 150}, Point{160, 250}, Point{70, 350}, Point{250, 350}};
constexpr engine::Size kShellSize{70, 70};
constexpr double kGloopSide = 50;
/// The tide's sway, in units each way, and the length of one sway.
constexpr double kTideReach = 14;
constexpr double kTidePeriod = 4000;

class LatchPage final : public TourPage {
public:
    explicit LatchPage(PageKit kit)
        : lib_(kit.lib), world_({kit.lib.engine.runtime, kit.lib.engine.clock}, Point{0, 0}),
          bed_(kit.layer.insert(rk::RKPhysicsGroup::newGroup()))
    {
        for (const Point at : kShellPlaces)
            shells_.push_back(&shell(at));
        const std::array tints{kPink, kYellow, kGreen};
        for (std::size_t index = 0; index < tints.size(); ++index)
            pieces_.push_back(&piece(tints[index], *shells_[index * 2]));
        label_ = &label(lib_, kit.layer, "", {160, 440}, 18);
        tide_ = lib_.engine.runtime.enterFrame.subscribe([this](const auto&) { rock(); });
    }

    ~LatchPage() override
    {
        // The pieces' joints belong to this page's world, which ends before the layer.
        for (rk::RKLatchable* piece : pieces_)
            piece->removeSelf();
        for (engine::RoundedRect* shell : shells_)
            shell->removeSelf();
    }

    void rehearse(Rehearsal& player) override
    {
        player.wait(400);
        player.drag(kShellPlaces[0], kShellPlaces[2] + Point{-20, -10}, 20);
        player.wait(900);
        player.touch(engine::TouchPhase::began, kShellPlaces[4]);
        for (int frame = 1; frame <= 16; ++frame) {
            player.frame();
            player.touch(engine::TouchPhase::moved, kShellPlaces[4] + Point{-6.0 * frame, 3.0 * frame});
        }
        player.wait(100);
    }

private:
    /// Moves the bed with the tide, and the joints that hold the gloops in their shells with it.
    void rock()
    {
        const double now = lib_.engine.clock.now() - start_;
        bed_.setX(kTideReach * std::sin(2 * std::numbers::pi * now / kTidePeriod));
        for (rk::RKLatchable* piece : pieces_)
            if (engine::physics::TouchJoint* joint = piece->latchJoint(); joint && piece->currentLatch())
                joint->setTarget(piece->currentLatch()->position());
    }

    engine::RoundedRect& shell(Point at)
    {
        auto& slot = bed_.add<engine::RoundedRect>(kShellSize, 16, at);
        slot.setFillColor(engine::Color::fromBytes(66, 214, 255, 90));
        slot.strokeWidth = 3;
        slot.strokeColor = engine::Color::fromBytes(200, 240, 255);
        world_.addBody(slot, {.type = engine::physics::BodyType::staticBody});
        targets_.setLatchType(slot, "shell");
        return slot;
    }

    rk::RKLatchable& piece(const engine::Color& tint, engine::RoundedRect& home)
    {
        auto& piece = bed_.insert(std::make_unique<rk::RKLatchable>(
            rk::LatchableServices{lib_.objects, world_, targets_},
            rk::LatchableOptions{.width = kGloopSide,
                                 .height = kGloopSide,
                                 .latchesTo = {"shell"},
                                 .onDidLatch = [this, tint](rk::RKLatchable& latched, engine::DisplayObject* shell) {
                                     settle(latched, shell, tint);
                                 }}));
        gloop(lib_, piece, tint, {0, 0});
        piece.setPosition(home.position());
        piece.start(true);
        piece.latchTo(&home);
        homes_[&piece] = &home;
        targets_.setLatchFull(home, true);
        return piece;
    }

    /// A shell holds one gloop: the one that it takes is full, and the one that the gloop left is free again.
    void settle(rk::RKLatchable& piece, engine::DisplayObject* shell, const engine::Color& tint)
    {
        const auto found = std::find(shells_.begin(), shells_.end(), shell);
        if (found == shells_.end() || homes_[&piece] == shell)
            return;
        if (homes_[&piece])
            targets_.setLatchFull(*homes_[&piece], false);
        targets_.setLatchFull(*shell, true);
        homes_[&piece] = shell;
        const char* who = tint == kPink ? "Pinky" : tint == kYellow ? "Sunny" : "Minty";
        label_->setText(std::string(who) + " settles in shell " + std::to_string(found - shells_.begin() + 1));
    }

    rk::RKLibrary& lib_;
    engine::physics::World world_;
    rk::LatchTargets targets_;
    rk::RKPhysicsGroup& bed_;
    std::vector<engine::RoundedRect*> shells_;
    std::vector<rk::RKLatchable*> pieces_;
    std::map<rk::RKLatchable*, engine::DisplayObject*> homes_;
    rk::StyledText* label_ = nullptr;
    double start_ = lib_.engine.clock.now();
    engine::Subscription tide_;
};

} // namespace

std::unique_ptr<TourPage> makeLatchPage(PageKit kit)
{
    return std::make_unique<LatchPage>(kit);
}

} // namespace tour
