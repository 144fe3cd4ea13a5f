/*
 * Checks the visible screen area and the tablet test for particular devices.
 */
#include "support/LibraryTest.hpp"

namespace rk {
namespace {

using RKDevicesTest = test::LibraryTest;

TEST_F(RKDevicesTest, ATallScreenShowsMoreAboveAndBelowLessADevicesOwnBar)
{
    config.screenPixels = {640, 1136};
    config.device.model = "Kindle Fire";

    // 640 pixels over 320 units is 2 per unit, so 1136 pixels are 568 units, 88 more than 480: 44
    // above and 44 below. The bar takes 10 from the bottom, 524 to 514, but not from contentSize.
    EXPECT_EQ(lib().screen.bounds(), (engine::Bounds{0, -44, 320, 514}));
    EXPECT_EQ(lib().screen.center(), (engine::Point{160, 235}));
    EXPECT_EQ(lib().screen.contentSize.height, 568);
}

TEST_F(RKDevicesTest, TabletsAreIPadsAndAndroidsOfSevenInches)
{
    engine::Device android = engine::Device::android();
    EXPECT_TRUE(Platform(android).android);
    EXPECT_FALSE(Platform(android).tablet);
    // The diagonal of 4.2 by 5.7 is about 7.08 inches.
    android.widthInInches = 4.2;
    android.heightInInches = 5.7;
    EXPECT_TRUE(Platform(android).tablet);

    const Platform iPad({.platformName = "iPhone OS", .model = "iPad"});
    EXPECT_TRUE(iPad.ios && iPad.tablet && !iPad.android);
}

} // namespace
} // namespace rk
