#include "rkgamekit/display/lists/ScrollView.hpp"

#include "engine/display/Rect.hpp"
#include "support/PictureTest.hpp"
#include "support/Screenshot.hpp"

namespace {

using engine::Point;
using engine::TouchPhase;

class ScrollViewTest : public test::EngineTest {
protected:
    /// A window of 200 by 200 at (20, 40), onto a sheet of 500 by 1000.
    engine::Group& show(rk::ScrollViewStyle options)
    {
        options.top = 40;
        options.left = 20;
        options.width = options.height = 200;
        engine::Group& content = stage().add<rk::ScrollView>(engine(), options).content();
        content.add<engine::Rect>(engine::Size{500, 1000}, Point{250, 500})
            .touch.connect(content, [this](const engine::TouchEvent& event) {
                releases += event.phase == TouchPhase::ended;
                return false;
            });
        return content;
    }

    int releases = 0;
};

TEST_F(ScrollViewTest, TheContentFollowsADragAndGetsOnlyTheTapsInsideTheWindow)
{
    const auto& content = show({});
    tap({100, 100});
    tap({100, 300});
    EXPECT_EQ(releases, 1);

    touch(TouchPhase::began, {200, 200});
    touch(TouchPhase::moved, {170, 150});
    wait(300);
    touch(TouchPhase::ended, {170, 150});
    wait(300);
    EXPECT_EQ(content.position(), (Point{-30, -50})) << "a finger at rest throws nothing";
    EXPECT_EQ(releases, 1);
}

TEST_F(ScrollViewTest, AFlickGlidesToTheEdgeOfWhatMayBeScrolled)
{
    const std::pair<rk::ScrollViewStyle, Point> cases[] = {{{}, {-300, -800}},
                                                           {{.scrollWidth = 100, .scrollHeight = 600}, {0, -400}},
                                                           {{.verticalScrollDisabled = true}, {-300, 0}}};
    for (const auto& [options, end] : cases) {
        const auto& content = show(options);
        drag({200, 220}, {40, 60}, 50);
        wait(3000);
        EXPECT_NEAR(content.x, end.x, 1e-6);
        EXPECT_NEAR(content.y, end.y, 1e-6);
        stage().removeChildren();
    }
}

using ScrollViewMaskTest = test::PictureTest;

TEST_F(ScrollViewMaskTest, AMaskPictureShapesTheWindowInPlaceOfItsRectangle)
{
    writePicture("left-half.png", {"wk"}, 100);
    const engine::Color red{1, 0, 0};

    for (const auto& [maskFile, rightHalfShows] : {std::pair{"", true}, {"left-half.png", false}}) {
        auto& view = stage().add<rk::ScrollView>(
            engine(), rk::ScrollViewStyle{.top = 40, .left = 20, .width = 200, .height = 100, .maskFile = maskFile});
        view.content().add<engine::Rect>(engine::Size{500, 1000}, Point{250, 500}).setFillColor(red);
        const test::Screenshot frame(host());

        EXPECT_THAT(frame.at({70, 90}), test::IsColor(red)) << maskFile;
        EXPECT_EQ(frame.at({170, 90}) == frame.at({300, 300}), !rightHalfShows) << maskFile;
        stage().removeChildren();
    }
}

} // namespace
