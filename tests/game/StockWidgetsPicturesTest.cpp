// The table view, the radio buttons, the tab view, the animated label and the level indicator in the game's own look,
// on a card over the title screen. With GLOOP_PICTURES set, each test keeps its frames there to be looked at.
#include "engine/base/Json.hpp"
#include "engine/graphics/Bitmap.hpp"
#include "game/GeneralStylesheet.hpp"
#include "game/Screens/ContentSettings/ContentSettingsStylesheet.hpp"
#include "game/Screens/ScreenLevelSelection/ScreenLevelSelectionStylesheet.hpp"
#include "rkgamekit/display/lists/RKTableView.hpp"
#include "rkgamekit/display/widgets/RKAnimatedLabel.hpp"
#include "rkgamekit/display/widgets/RKLevelIndicator.hpp"
#include "rkgamekit/display/widgets/RKRadioButtons.hpp"
#include "rkgamekit/display/widgets/RKTabView.hpp"
#include "support/GameTest.hpp"
#include "support/Screenshot.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace {

using engine::Color;
using engine::Point;
using engine::TouchPhase;

constexpr double kTitleSettles = 2500;

/// A sea of the list, or the header of its depth.
struct Sea {
    std::string name;
    bool isHeader = false;
    std::string depth;

    friend bool operator==(const Sea&, const Sea&) = default;
};

class StockWidgetsPicturesTest : public GameTest {
protected:
    /// The table view takes its rows' pictures from files, so the long button of the settings is cut out of its sheet,
    /// in each of its sizes, beside everything else that the game ships.
    StockWidgetsPicturesTest()
    {
        const std::filesystem::path shipped = config.directories.resources;
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            std::filesystem::create_symlink(entry.path(), resources_.path() / entry.path().filename());
        for (const char* suffix : {"", "-ipad", "-ipadhd"}) {
            cutOut(shipped / "assets/ContentSettings", std::string("ContentSettings-sheet") + suffix,
                   "bt_long_notpressed", std::string("row_released") + suffix);
            cutOut(shipped / "assets/ContentSettings", std::string("ContentSettings-sheet") + suffix, "bt_long_pressed",
                   std::string("row_pressed") + suffix);
        }
        // The floating headers stand on the card's own water, so that the rows pass under them.
        engine::Bitmap water(1, 1);
        water.at(0, 0) = {66, 214, 255, 255};
        EXPECT_TRUE(engine::savePng(water, resources_.path() / "card_water.png"));
        config.directories.resources = resources_.path();
    }

    /// The title screen, settled, with an empty card over it.
    engine::Group& card(double width, double height, const std::string& title)
    {
        app();
        wait(kTitleSettles);
        auto& panel = engine().stage.panels.insert(
            lib().style.newBox({.style = game::cardBox(), .x = 160, .y = 240, .width = width, .height = height}));
        panel.insert(lib().style.newText({.style = game::magical(26), .label = title, .y = 30 - height / 2}));
        return engine().stage.panels;
    }

    /// Draws the screen, and keeps the drawing under that name.
    Screenshot picture(const std::string& name)
    {
        Screenshot shot(host());
        keepPicture(shot, name);
        return shot;
    }

private:
    void cutOut(const std::filesystem::path& folder, const std::string& sheet, const std::string& frame,
                const std::string& file)
    {
        std::ifstream table(folder / (sheet + ".json"));
        std::ifstream picture(folder / (sheet + ".png"), std::ios::binary);
        std::stringstream tableText;
        std::stringstream pictureBytes;
        tableText << table.rdbuf();
        pictureBytes << picture.rdbuf();
        const engine::Json description = engine::json::parse(tableText.str());
        const engine::Bitmap whole = engine::decodePicture(pictureBytes.str());
        const int index = description["frameIndex"][frame].get<int>();
        const engine::Json& box = description["sheet"]["frames"][index - 1];
        engine::Bitmap part(box["width"].get<int>(), box["height"].get<int>());
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                part.at(x, y) = whole.at(box["x"].get<int>() + x, box["y"].get<int>() + y);
        ASSERT_TRUE(engine::savePng(part, resources_.path() / (file + ".png")));
    }

    engine::TemporaryDirectory resources_;
};

TEST_F(StockWidgetsPicturesTest, ATableViewOfSeasUnderTheHeadersOfTheirDepths)
{
    auto& screen = card(300, 440, "SEAS");
    std::vector<Sea> seas;
    for (const char* name : {"Reef", "Lagoon", "Kelp", "Sandbar"})
        seas.push_back({.name = name, .depth = "Sunny seas"});
    for (const char* name : {"Trench", "Wreck", "Glow cave", "Abyss", "Vent", "Ridge"})
        seas.push_back({.name = name, .depth = "Deep seas"});
    constexpr double kListTop = 80;
    constexpr double kListBottom = 50;
    auto& list = screen.insert(rk::RKTableView<Sea>::newList(
        engine(), {.data = seas,
                   .callback =
                       [this](const Sea& sea) {
                           if (sea.isHeader)
                               return lib().style.newText(
                                   {.style = game::magical(18, engine::kWhite), .label = sea.name, .x = 160, .y = 12});
                           return lib().style.newText(
                               {.style = game::magical(20, engine::kWhite), .label = sea.name, .x = 160, .y = 25});
                       },
                   .top = kListTop,
                   .bottom = kListBottom,
                   .defaultImage = "row_released.png",
                   .over = "row_pressed.png",
                   .bgWidth = 160,
                   .bgHeight = 54,
                   .offsetX = 80,
                   .cat = [](const Sea& sea) { return Sea{.name = sea.depth, .isHeader = true}; },
                   .categoryBackground = "card_water.png"}));
    // The list itself is unbounded; the card keeps it within its frame.
    list.mask = engine::Mask{.size = {216, list.viewSize}};
    list.mask->x = 160;
    list.mask->y = list.viewSize / 2;
    ASSERT_EQ(list.c.size(), 2U);

    // The second sea is held down long enough to be highlighted.
    const Point lagoon{160, kListTop + 24 + 60 + 27};
    touch(TouchPhase::began, lagoon);
    wait(150);
    const Screenshot resting = picture("TableView");
    EXPECT_THAT(resting.at({60, 240}), IsColor(game::kCardWater, 0.05));
    EXPECT_THAT(resting.at({100, lagoon.y}), testing::Not(IsColor(game::kCardWater, 0.05)));

    // Dragged up, the header of the deep seas pushes that of the sunny seas out at the top.
    touch(TouchPhase::moved, lagoon + Point{0, -250});
    wait(kFrame);
    EXPECT_EQ(list.listItems.y, -250);
    EXPECT_EQ(list.c[1]->y, 14);
    EXPECT_EQ(list.c[0]->y, -10);
    picture("TableViewScrolled");
    touch(TouchPhase::ended, lagoon + Point{0, -250});
}

TEST_F(StockWidgetsPicturesTest, RadioButtonsOfTheDifficulty)
{
    auto& screen = card(260, 300, "DIFFICULTY");
    const auto checkbox = [](bool isOn) {
        const char* frame = isOn ? "bt_checkbox_pressed" : "bt_checkbox_notpressed";
        rk::ButtonStyle look{.sheet = game::kSettingsSheet, .defaultImage = frame, .overImage = frame};
        look.labelStyle = {.font = game::kFont,
                           .fontSize = 26,
                           .labelColor = {{game::kDarkText, game::kDarkText}},
                           .labelXOffset = 55,
                           .labelWidth = 120,
                           .labelAlign = engine::TextAlign::left};
        return look;
    };
    rk::RadioButtonsOptions options{.buttonOffset = {0, 70}, .initialIndex = 2};
    for (const char* level : {"Easy", "Normal", "Hard"})
        options.buttonsParams.push_back({rk::ButtonStateParams{.style = checkbox(true), .label = level},
                                         rk::ButtonStateParams{.style = checkbox(false), .label = level}});
    auto& radio = screen.add<rk::RKRadioButtons>(lib().style, std::move(options));
    // The group is centred on its checkboxes and their labels together.
    radio.setPosition({165, 175});

    picture("RadioButtonsNormal");
    tap({95, 175 + 140});
    EXPECT_EQ(radio.selectedButtonsCount(), 1);
    EXPECT_EQ(radio.buttons[2]->currentStateIndex(), 1);
    EXPECT_EQ(radio.buttons[1]->currentStateIndex(), 2);
    picture("RadioButtonsHard");
}

TEST_F(StockWidgetsPicturesTest, ATabViewOfStarsAndScores)
{
    auto& screen = card(300, 380, "REEF 1-3");
    rk::ButtonStyle tab = game::buttonOn(game::kSettingsSheet, "bt_long");
    tab.labelStyle = {.font = game::kFont, .fontSize = 20, .labelColor = {{engine::kWhite, engine::kWhite}}};
    rk::ButtonStyle chosen = tab;
    // A chosen tab looks pressed.
    chosen.defaultImage = "bt_long_pressed";

    const auto stars = [this] {
        const rk::LevelMarker star{.emptyImage = game::kSelectionSheet.frame("star_small_off"),
                                   .fullImage = game::kSelectionSheet.frame("star_small_on")};
        auto indicator = rk::newDiscreteIndicator(
            lib().style, {.levels = {star, star, star}, .offset = {.width = 80}, .initialLevel = 2});
        indicator->setScale(1.6);
        return indicator;
    };
    auto& tabs = screen.add<rk::RKTabView>(
        rk::TabViewServices{lib().style, lib().audio},
        rk::TabViewOptions{.buttonViewParams = {.x = 20, .y = 100},
                           .contentViewParams = {.x = 40, .y = 170},
                           .buttons = {{.label = "STARS", .defaultStyle = tab, .selectedStyle = chosen},
                                       {.label = "SCORES", .defaultStyle = tab, .selectedStyle = chosen}},
                           // The tabs overlap, and the chosen one comes to the front.
                           .buttonOffset = {-40, 0},
                           .contentCallback = [&](int index) -> std::unique_ptr<engine::DisplayObject> {
                               auto page = std::make_unique<engine::Group>();
                               if (index == 1) {
                                   auto& row = page->insert(stars());
                                   row.setPosition({56, 60});
                                   page->insert(lib().style.newText(
                                       {.style = game::magical(22), .label = "2 of 3 stars", .x = 120, .y = 150}));
                               } else {
                                   page->insert(lib().style.newText(
                                       {.style = game::magical(24), .label = "Best: 1240", .x = 120, .y = 50}));
                                   page->insert(lib().style.newText(
                                       {.style = game::magical(24), .label = "Last: 980", .x = 120, .y = 100}));
                               }
                               return page;
                           }});
    picture("TabViewStars");
    tap({20 + 120 + 100, 127});
    EXPECT_EQ(tabs.buttons[1]->currentState(), rk::StateKey(true));
    picture("TabViewScores");
}

TEST_F(StockWidgetsPicturesTest, AnAnimatedLabelRisesOverALevelIndicator)
{
    auto& screen = card(260, 260, "WELL DONE!");
    const rk::LevelMarker star{.emptyImage = game::kSelectionSheet.frame("star_small_off"),
                               .fullImage = game::kSelectionSheet.frame("star_small_on")};
    auto& indicator = screen.insert(
        rk::newDiscreteIndicator(lib().style, {.levels = {star, star, star}, .offset = {.x = 40}, .initialLevel = 1}));
    indicator.setScale(1.5);
    indicator.setPosition({100, 290});

    const auto groovy = game::magical(40, Color::fromBytes(255, 210, 60));
    auto& label = screen.add<rk::RKAnimatedLabel>(lib().style, lib().tweens, lib().screen,
                                                  rk::AnimatedLabelOptions{.label = "+1 STAR",
                                                                           .defaultStyle = groovy,
                                                                           .shadowStyle = game::magical(40),
                                                                           .shadowOffset = {1, 2},
                                                                           .y = 220});
    picture("AnimatedLabelStart");
    indicator.setLevel(2);
    label.play();
    wait(250);
    picture("AnimatedLabelRising");
    EXPECT_LT(label.y, 220);
    EXPECT_GT(label.alpha, 0);
}

} // namespace
} // namespace test
