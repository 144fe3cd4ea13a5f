/*
 * Checks that rectangles placed on a square page stay inside it and apart, and that released room
 * can be used again. Each test keeps the areas that place returned, because release takes them
 * back and the overlap check compares them pair by pair.
 */
#include "engine/render/PagePacker.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine {
namespace {

bool overlap(const PixelArea& one, const PixelArea& other)
{
    // Areas that only touch do not overlap: with one from 0 to 25 and the next from 25 to 50, 25 <
    // 25 is false.
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

void expectApartOnThePage(const std::vector<PixelArea>& placed, int side)
{
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PixelArea& area = placed[i];
        EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.x + area.width <= side && area.y + area.height <= side);
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(overlap(area, placed[j])) << i << " and " << j;
    }
}

TEST(PagePackerTest, PlacesApartUntilFullAndRefusesWhatCannotFit)
{
    PagePacker packer(100);
    std::vector<PixelArea> placed;
    // Four by four squares of 25 fill the page of 100 completely, so afterwards not even a single
    // pixel finds room.
    for (int i = 0; i < 16; ++i) {
        const auto area = packer.place(25, 25);
        ASSERT_TRUE(area) << i;
        EXPECT_EQ(area->width, 25);
        placed.push_back(*area);
    }
    expectApartOnThePage(placed, 100);
    EXPECT_FALSE(packer.place(1, 1));

    PagePacker empty(100);
    for (const auto& [width, height] : {std::pair{101, 1}, {1, 101}, {0, 5}, {5, -1}})
        EXPECT_FALSE(empty.place(width, height)) << width << " x " << height;
    // Refused requests must not use up anything: the whole page can still be given out in one
    // piece.
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.place(100, 100));
}

TEST(PagePackerTest, RoomThatIsLetGoIsPlacedAgainAndJoinsItsNeighbours)
{
    PagePacker packer(64);
    const auto left = packer.place(32, 64);
    const auto topRight = packer.place(32, 32);
    const auto bottomRight = packer.place(32, 32);
    ASSERT_TRUE(left && topRight && bottomRight);
    EXPECT_FALSE(packer.place(1, 1));

    packer.release(*topRight);
    packer.release(*bottomRight);
    EXPECT_FALSE(packer.isEmpty());
    // Only the two halves of the right side together hold this.
    const auto right = packer.place(32, 64);
    ASSERT_TRUE(right);
    expectApartOnThePage({*left, *right}, 64);

    packer.release(*left);
    packer.release(*right);
    EXPECT_TRUE(packer.isEmpty());
    EXPECT_TRUE(packer.place(64, 64));
}

TEST(PagePackerTest, ComingAndGoingPicturesNeverOverlap)
{
    // A fixed seed gives the generator the same sequence on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 200);
    PagePacker packer(512);
    std::vector<PixelArea> placed;
    for (int round = 0; round < 2000; ++round) {
        // About one round in three releases an area once there are any. The others ask for sides
        // of up to 200 on a page of 512, so requests are refused at times, and a refused one is
        // simply passed over.
        if (!placed.empty() && random() % 3 == 0) {
            const std::size_t gone = random() % placed.size();
            packer.release(placed[gone]);
            placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(gone));
        } else if (const auto area = packer.place(side(random), side(random))) {
            placed.push_back(*area);
        }
    }
    EXPECT_GT(placed.size(), 5U);
    expectApartOnThePage(placed, 512);
}

} // namespace
} // namespace engine
