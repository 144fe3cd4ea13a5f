/*
 * Checks the optional holder that display objects use for their mask, and the gradient of a rect.
 * An empty holder behaves like std::optional, and a new value goes into the storage of the old
 * one.
 */
#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// A tween of a mask holds a pointer into it, so a mask that is written over must stay where it is.
TEST(RareTest, AMaskThatIsWrittenOverKeepsItsPlace)
{
    // Four ways to write over a mask, by value, optional, holder and emplace, that must all end
    // with the same size and x.
    const std::function<void(Rare<Mask>&)> writes[] = {
        [](Rare<Mask>& mask) {
            mask = Mask{.size = {20, 10}, .x = 7};
        },
        [](Rare<Mask>& mask) {
            mask = std::optional<Mask>(Mask{.size = {20, 10}, .x = 7});
        },
        [](Rare<Mask>& mask) {
            mask = Rare<Mask>(Mask{.size = {20, 10}, .x = 7});
        },
        [](Rare<Mask>& mask) {
            mask.emplace(nullptr, Size{20, 10}, 7.0);
        },
    };
    for (const auto& write : writes) {
        Group group;
        group.mask = Mask{.size = {4, 4}};
        // Taken before the write. A holder that allocated anew would leave this pointer dangling,
        // so the address is compared before the value is read through it.
        const double* x = &group.mask->x;

        write(group.mask);

        EXPECT_EQ(&group.mask->x, x);
        EXPECT_EQ(*x, 7);
        EXPECT_EQ(group.mask->size, (Size{20, 10}));
    }
}

TEST(RareTest, AnObjectHasNoMaskOrGradientUntilOneIsGiven)
{
    Rect rect(Size{10, 10});
    EXPECT_FALSE(rect.mask);
    EXPECT_EQ(rect.gradient(), nullptr);
    EXPECT_THROW((void)rect.mask.value(), std::bad_optional_access);
    EXPECT_EQ(rect.mask.value_or(Mask{.x = 3}).x, 3);

    rect.mask = Mask{.x = 5};
    rect.setGradient({.color1 = {0, 0, 0, 1}, .color2 = {1, 0, 0, 1}});
    // The copy owns its mask: clearing the original leaves it with x at 5.
    const Rare<Mask> copy = rect.mask;
    rect.mask = std::nullopt;
    EXPECT_FALSE(rect.mask.has_value());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->x, 5);
    ASSERT_NE(rect.gradient(), nullptr);
    EXPECT_EQ(rect.gradient()->color2.r, 1);

    rect.setFillColor({0, 1, 0, 1});
    // A plain colour takes the place of the gradient.
    EXPECT_EQ(rect.gradient(), nullptr);
}

} // namespace
} // namespace engine
