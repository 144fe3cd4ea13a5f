// A screen of the first toolkit, asked of the loader by the versioned names that an older game knows: the first
// styles build the card, the texts, the drawn buttons and the first level bar; the first transitions bob a gloop,
// held by the first per-object controls. "Play on" fills the bar a step, a level at a time; "Hush" cancels every
// transition that the first transitions know of, and the next press starts the bob again.
#include "engine/Engine.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/old/RKStyleV1.hpp"
#include "rkgamekit/old/RKTransitionV1.hpp"
#include "rkgamekit/old/TransitionControlsV1.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/TourLook.hpp"
#include "tour/pages/Pages.hpp"

namespace tour {
namespace {

using engine::Color;
using engine::Point;

const rk::SpriteSheet kLegacyTiles{"assets/General/Tiles-sheet.png", "assets.General.Tiles-sheet"};
constexpr Point kLegacyCard{160, 242};
constexpr engine::Size kLegacyCardSize{280, 330};
constexpr Point kPlayOn{160, 306};
constexpr Point kHush{160, 358};
constexpr Point kBobber{160, 142};
constexpr double kLegacyBarWidth = 188;
/// The level and the bar together fit inside the card's frame at this scale.
constexpr double kLegacyBarScale = 0.85;
/// Each press fills the bar this many per cent.
constexpr double kLevelStep = 35;
const Color kSunny = Color::fromBytes(255, 206, 48);

/// The card of the game: water blue in a bubbly frame.
rk::BoxStyle legacyCard()
{
    constexpr double kFrame = 42;
    return {.color = kWater,
            .inset = {kFrame, kFrame, kFrame, kFrame},
            .border = rk::borderOfSheet(kLegacyTiles, "box_", kFrame)};
}

/// A button of the first version without frames: a drawn shape in the fill, darker while pressed.
rk::ButtonStyle drawnButton(const Color& fill, const Color& pressed)
{
    return {.labelStyle = {.font = "magical", .fontSize = 20, .labelColor = rk::LabelColor{kInk}},
            .width = 170,
            .height = 44,
            .defaultColor = fill,
            .overColor = pressed,
            .strokeColor = kInk};
}

class LegacyPage final : public TourPage {
public:
    explicit LegacyPage(PageKit kit)
        : lib_(kit.lib), style_(kit.lib.loader.require<rk::RKStyleV1>("RKStyle-v1")),
          transitions_(kit.lib.loader.require<rk::RKTransitionV1>("RKTransition-v1")), controls_(*transitions_)
    {
        engine::Group& layer = kit.layer;
        layer.insert(style_->newBox({.style = legacyCard(),
                                     .x = kLegacyCard.x,
                                     .y = kLegacyCard.y,
                                     .width = kLegacyCardSize.width,
                                     .height = kLegacyCardSize.height}));
        bobber_ = &gloop(lib_, layer, kGreen, kBobber, 0.9);
        layer.insert(style_->newText({.style = rk::TextStyle{.font = "magical", .size = 20, .color = kInk},
                                      .label = "Keep playing to level up",
                                      .x = 160,
                                      .y = 192}));
        bar_ = &layer.insert(style_->newLevelBar({.style = barLook(),
                                                  .initialLevel = 1,
                                                  .initialPercent = 20,
                                                  .x = 160,
                                                  .y = 240,
                                                  .minX = -kLegacyBarWidth,
                                                  .maxX = 0}));
        bar_->setScale(kLegacyBarScale);
        layer.insert(style_->newButton({.id = "btPlayOn",
                                        .style = drawnButton(kSunny, Color::fromBytes(236, 160, 24)),
                                        .label = "Play on",
                                        .x = kPlayOn.x,
                                        .y = kPlayOn.y,
                                        .onRelease = [this] { playOn(); }}));
        layer.insert(style_->newButton({.id = "btHush",
                                        .style = drawnButton(Color::fromBytes(140, 226, 255), kWater),
                                        .label = "Hush",
                                        .x = kHush.x,
                                        .y = kHush.y,
                                        .onRelease = [this] { hush(); }}));
        bob();
    }

    ~LegacyPage() override { controls_.cancelAllTransitions(); }

    void rehearse(Rehearsal& player) override
    {
        player.wait(300);
        player.tap(kPlayOn);
        player.wait(900);
        player.tap(kPlayOn);
        player.wait(1200);
        player.tap(kPlayOn);
        player.wait(1000);
    }

private:
    static rk::LevelBarStyle barLook()
    {
        return {.text = rk::TextStyle{.font = "magical", .size = 15, .color = engine::kWhite},
                .background = kBarsSheet.frame("bar_track"),
                .fill = kBarsSheet.frame("bar_fill_warm"),
                .mask = "assets/General/mask_loading_bar"};
    }

    void bob()
    {
        if (isBobbing_)
            return;
        isBobbing_ = true;
        bobber_->y = kBobber.y;
        controls_.startTransition(
            "bob", transitions_->to(
                       *bobber_,
                       {.time = 700, .easing = engine::easing::inOutQuad, .iterations = 0, .delta = true, .y = -10}));
    }

    void playOn()
    {
        bob();
        percent_ += kLevelStep;
        if (percent_ < 100) {
            bar_->setPercentComplete(percent_);
            return;
        }
        percent_ -= 100;
        bar_->setPercentComplete(100, [this] {
            bar_->levelUp(++level_);
            bar_->setPercentComplete(percent_);
        });
    }

    void hush()
    {
        transitions_->cancelAll();
        isBobbing_ = false;
    }

    rk::RKLibrary& lib_;
    std::shared_ptr<rk::RKStyleV1> style_;
    std::shared_ptr<rk::RKTransitionV1> transitions_;
    rk::TransitionControlsV1 controls_;
    engine::Group* bobber_ = nullptr;
    rk::LevelBarV1* bar_ = nullptr;
    double percent_ = 20;
    int level_ = 1;
    bool isBobbing_ = false;
};

} // namespace

std::unique_ptr<TourPage> makeLegacyPage(PageKit kit)
{
    return std::make_unique<LegacyPage>(kit);
}

} // namespace tour
