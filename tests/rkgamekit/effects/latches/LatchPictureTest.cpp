// A latch on screen: a piece dragged by a finger from its slot towards a free one, and held there once let go.
#include "engine/Engine.hpp"
#include "engine/display/RoundedRect.hpp"
#include "rkgamekit/effects/latches/RKLatchable.hpp"
#include "support/LibraryTest.hpp"
#include "support/Screenshot.hpp"

namespace rk {
namespace {

using engine::Point;
using engine::TouchPhase;

const engine::Color kLatchSea = engine::Color::fromBytes(18, 62, 128);
const engine::Color kSlotFill = engine::Color::fromBytes(66, 214, 255, 90);
const engine::Color kSlotEdge = engine::Color::fromBytes(200, 240, 255);
const engine::Color kPieceFill = engine::Color::fromBytes(255, 196, 40);
const engine::Color kPieceEdge = engine::Color::fromBytes(35, 28, 129);

class LatchPictureTest : public test::LibraryTest {};

// The piece is latched onto the first slot, dragged until it overlaps the third and let go, then
// covers the rest by itself.
TEST_F(LatchPictureTest, APieceIsDraggedAndLatchesOntoTheFreeSlot)
{
    auto& sea = stage().add<engine::Rect>(engine::Size{320, 480}, Point{160, 240});
    sea.setFillColor(kLatchSea);
    // No gravity, so the piece does not sink between the drag and the latch.
    engine::physics::World world({engine().runtime, engine().clock}, Point{0, 0});
    LatchTargets targets;
    std::vector<engine::RoundedRect*> slots;
    for (const Point at : {Point{80, 160}, Point{240, 160}, Point{160, 330}}) {
        auto& slot = stage().add<engine::RoundedRect>(engine::Size{70, 70}, 14, at);
        slot.setFillColor(kSlotFill);
        slot.strokeWidth = 3;
        slot.strokeColor = kSlotEdge;
        world.addBody(slot, {.type = engine::physics::BodyType::staticBody});
        targets.setLatchType(slot, "slot");
        slots.push_back(&slot);
    }
    // Taken from the outset. The dragged piece reaches 165 to the right and this slot begins at
    // 205, so the two do not touch.
    targets.setLatchFull(*slots[1], true);

    std::vector<std::string> heard;
    auto& piece = stage().insert(std::make_unique<RKLatchable>(
        LatchableServices{lib().objects, world, targets},
        LatchableOptions{
            .width = 50, .height = 50, .latchesTo = {"slot"}, .onDidLatch = [&](RKLatchable&, engine::DisplayObject*) {
                heard.push_back("did");
            }}));
    auto& look = piece.add<engine::RoundedRect>(engine::Size{50, 50}, 12);
    look.setFillColor(kPieceFill);
    look.strokeWidth = 2;
    look.strokeColor = kPieceEdge;
    piece.setPosition({80, 160});
    piece.start(true);
    wait(100);
    // Gives the piece a latch to leave; the wait lets it settle before the finger comes down.
    piece.latchTo(slots[0]);
    wait(300);

    touch(TouchPhase::began, {80, 160});
    for (int frame = 1; frame <= 20; ++frame) {
        wait(test::kFrame);
        // Dividing by 20.0 keeps the fraction: each frame moves the finger by (3, 6.5), where an
        // integer division would give 0 until the last frame.
        touch(TouchPhase::moved, Point{80, 160} + Point{60, 130} * (frame / 20.0));
    }
    wait(100);
    test::keepPicture(test::Screenshot(host()), "latch-dragged");
    // Centred at (140, 290), the piece reaches 165 to the right and 315 down, while the third slot
    // starts at 125 and 295, so they overlap. The centres are still about 45 apart, which the
    // latch has to cover.
    touch(TouchPhase::ended, {140, 290});
    wait(800);
    test::keepPicture(test::Screenshot(host()), "latch-held");

    EXPECT_EQ(piece.currentLatch(), slots[2]);
    EXPECT_NEAR(piece.x, 160, 1);
    EXPECT_NEAR(piece.y, 330, 1);
    EXPECT_EQ(heard.back(), "did");
    // The piece was added after the slots and is drawn above them, so its colour shows at the
    // slot's centre.
    EXPECT_THAT(test::Screenshot(host()).at({160, 330}), test::IsColor(kPieceFill, 0.05));
}

} // namespace
} // namespace rk
