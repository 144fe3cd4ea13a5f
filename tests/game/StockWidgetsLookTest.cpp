// The text field, the timed button and a pop-up in the game's own look, over the title screen.
#include "engine/display/Rect.hpp"
#include "engine/graphics/Bitmap.hpp"
#include "engine/native/TextBoxes.hpp"
#include "game/GeneralStylesheet.hpp"
#include "rkgamekit/display/widgets/RKPopUp.hpp"
#include "rkgamekit/display/widgets/RKTextField.hpp"
#include "rkgamekit/display/widgets/RKTimedButton.hpp"
#include "support/GameTest.hpp"
#include "support/Screenshot.hpp"

#include <filesystem>

namespace test {
namespace {

using engine::Color;
using engine::Point;

constexpr double kLookButtonSide = 53;
constexpr double kLookCoolDown = 2000;

class StockWidgetsLookTest : public GameTest {
protected:
    StockWidgetsLookTest()
    {
        // The fill and its mask are the test's own pictures, beside the game's.
        config.directories.resources = resources.path();
        for (const char* shared : {"assets", "fonts"})
            std::filesystem::create_directory_symlink(original / shared, resources.path() / shared);
        writeCoolDownPictures();
    }

    Point center() { return lib().screen.center(); }

    engine::Group& addCard(double y, const std::string& title)
    {
        auto& card = stage().insert(
            lib().style.newBox({.style = game::cardBox(), .x = center().x, .y = y, .width = 260, .height = 130}));
        card.insert(lib().style.newText({.style = game::magical(22), .label = title, .y = -36}));
        return card;
    }

    rk::RKTimedButton& addTimedButton(engine::Group& parent, Point place)
    {
        const rk::SpriteSheet pause = game::sheetIn("ContentPause", "ContentPause");
        auto& button = parent.insert(std::make_unique<rk::RKTimedButton>(
            rk::TimedButtonServices{lib().style, lib().tweens, engine().textures},
            rk::TimedButtonOptions{
                .enabledButtonParams = {.style = game::buttonOn(pause, "bt_retrysmall")},
                .disabledButtonParams = {.style = rk::ButtonStyle{.sheet = pause,
                                                                  .defaultImage = "bt_retrysmall_pressed",
                                                                  .overImage = "bt_retrysmall_pressed"}},
                .fillImage = {.name = "fill.png", .width = kLookButtonSide, .height = kLookButtonSide},
                .fillMask = "round.png",
                .fillInitialOffsetY = 0,
                .fillFinalOffsetY = 0,
                .delayTime = kLookCoolDown}));
        button.setPosition(place);
        return button;
    }

    engine::TemporaryDirectory resources;

private:
    /// A shade of the texts' indigo, and a round window as large as the small buttons.
    void writeCoolDownPictures() const
    {
        const int side = static_cast<int>(kLookButtonSide);
        engine::Bitmap fill(side, side);
        engine::Bitmap round(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                fill.at(x, y) = {35, 28, 129, 150};
                const double dx = x + 0.5 - side / 2.0;
                const double dy = y + 0.5 - side / 2.0;
                const bool inside = dx * dx + dy * dy < (side / 2.0 - 3) * (side / 2.0 - 3);
                round.at(x, y) = inside ? engine::Pixel{255, 255, 255, 255} : engine::Pixel{0, 0, 0, 255};
            }
        ASSERT_TRUE(engine::savePng(fill, resources.path() / "fill.png"));
        ASSERT_TRUE(engine::savePng(round, resources.path() / "round.png"));
    }

    const std::filesystem::path original = config.directories.resources;
};

TEST_F(StockWidgetsLookTest, ANameIsTypedOnACardAndAButtonCoolsDownBesideIt)
{
    app();
    wait(2000);
    const double top = lib().screen.screenTop;
    engine::Group& card = addCard(top + 110, "YOUR NAME");
    rk::RKTextField name(engine(), {.x = 0,
                                    .y = 8,
                                    .group = &card,
                                    .font = game::kFont,
                                    .size = 20,
                                    .width = 200,
                                    .color = {35, 28, 129},
                                    .backgroundColor = {255, 255, 255, 235},
                                    .maxLength = 12,
                                    .text = "Gloopy"});
    engine::Group& second = addCard(top + 260, "ASK AGAIN SOON");
    rk::RKTimedButton& button = addTimedButton(second, {0, 14});
    wait(100);

    const Point field = card.localToContent({0, 8});
    const Point onTheBand = field + Point{-95, 15};
    const Screenshot shown(host());
    EXPECT_THAT(shown.at(onTheBand), IsColor(engine::kWhite, 0.1));
    keepPicture(shown, "TextField");

    // While the text box is open it stands in the place of the rows, with no band of its own.
    tap(field);
    host().typeText(" the 2nd");
    button.delay();
    wait(kLookCoolDown * 0.55);

    const Screenshot shot(host());
    EXPECT_EQ(name.text, "Gloopy the 2");
    const engine::TextBox& box = *name.nativeTextField();
    ASSERT_TRUE(box.isCaretShown());
    EXPECT_THAT(shot.at(box.localToContent(box.caretPosition())), IsColor(game::kDarkText, 0.1));
    EXPECT_THAT(shot.at(onTheBand), IsColor(game::kCardWater, 0.05));
    // The shade has risen over the lower part of the button, and not yet over the top.
    const Point middle = second.localToContent({0, 14});
    EXPECT_NE(shot.at(middle + Point{0, 18}), shot.at(middle + Point{0, -18}));
    keepPicture(shot, "TextBoxAndTimedButton");
}

TEST_F(StockWidgetsLookTest, APopUpLightensTheGameBehindItsCard)
{
    app();
    wait(2000);
    const Point corner{lib().screen.screenLeft + 10, lib().screen.screenBottom - 100};
    const Color before = Screenshot(host()).at(corner);

    rk::RKPopUp popUps({engine().stage, lib().loader, lib().screen, engine().console});
    lib().loader.define("Popups.Rules", [this] {
        return rk::Module(std::make_shared<rk::PopUpModule<>>([this](const std::monostate&) {
            auto card = lib().style.newBox(
                {.style = game::cardBox(), .x = center().x, .y = center().y, .width = 240, .height = 160});
            card->insert(lib().style.newText({.style = game::magical(22), .label = "TAP THE GLOOPS", .y = -40}));
            card->insert(lib().style.newText({.style = game::magical(15, engine::kWhite),
                                              .label = "Find the ones that fit the goal",
                                              .y = 10,
                                              .width = 200,
                                              .align = engine::TextAlign::center}));
            return rk::PopUp{std::move(card)};
        }));
    });
    popUps.openPopUp(rk::PopUpPath<>{"Popups.Rules"});
    wait(100);

    const Screenshot shot(host());
    const Color after = shot.at(corner);
    EXPECT_NEAR(after.r, (before.r + 1) / 2, 0.03);
    EXPECT_NEAR(after.b, (before.b + 1) / 2, 0.03);
    EXPECT_THAT(shot.at(center() + Point{0, 45}), IsColor(game::kCardWater, 0.05));
    keepPicture(shot, "PopUp");
}

} // namespace
} // namespace test
