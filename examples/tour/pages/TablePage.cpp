// The tunes of the six seas in a table view, each sea under a header that stays at the top while its tunes pass
// under it. Only as many rows exist as fill the view and two more: a flick moves the rows that leave one end to the
// other, showing the next tunes.
#include "engine/Engine.hpp"
#include "engine/display/RoundedRect.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/display/lists/RKTableView.hpp"
#include "tour/Rehearsal.hpp"
#include "tour/TourLook.hpp"
#include "tour/pages/Pages.hpp"

#include <fmt/format.h>

#include <array>

namespace tour {
namespace {

using engine::Point;

constexpr double kTuneRow = 44;
constexpr double kTableTop = 76;
/// Kept free under the view, for the count and the markers.
constexpr double kTableFoot = 56;

/// A tune under its sea; a header has the sea alone.
struct TuneRow {
    std::string sea;
    std::string tune;
    bool operator==(const TuneRow&) const = default;
};

constexpr std::array kSeaNames{"Coral Reef", "Kelp Forest", "Deep Trench", "Sunny Lagoon", "Old Wreck", "Glow Cave"};
constexpr std::array kTuneWords{"Bubble", "Ripple", "Shell", "Moon", "Drift", "Pearl", "Tide", "Starfish"};
constexpr std::array kTuneKinds{"Waltz", "Song", "March", "Lullaby", "Jig", "Dance", "Hum", "Rag"};

std::vector<TuneRow> tunes()
{
    std::vector<TuneRow> rows;
    for (std::size_t sea = 0; sea < kSeaNames.size(); ++sea)
        for (std::size_t tune = 0; tune < 8; ++tune)
            rows.push_back({kSeaNames[sea], fmt::format("{} {}", kTuneWords[(sea * 3 + tune) % kTuneWords.size()],
                                                        kTuneKinds[(sea + tune * 5) % kTuneKinds.size()])});
    return rows;
}

class TablePage final : public TourPage {
public:
    explicit TablePage(PageKit kit) : lib_(kit.lib)
    {
        rk::TableListOptions<TuneRow> options{
            .data = tunes(),
            .callback = [this](const TuneRow& row) { return look(row); },
            .rowSize = kTuneRow,
            .top = kTableTop,
            .bottom = kTableFoot,
            .backgroundColor = engine::Color::fromBytes(228, 251, 255, 40),
            .onRelease = [](const engine::TouchEvent&) { return true; },
            .cat =
                [](const TuneRow& row) {
                    return TuneRow{row.sea, ""};
                },
        };
        list_ = &kit.layer.insert(rk::RKTableView<TuneRow>::newList(lib_.engine, std::move(options)));
        list_->enableSelected();
        // The rows end at the top of the view instead of passing under the title.
        list_->mask = engine::Mask{.size = {lib_.screen.size().width, list_->viewSize},
                                   .x = lib_.screen.centerX - list_->x,
                                   .y = list_->viewSize / 2};
        count_ = &label(lib_, kit.layer, "", {160, 446}, 15);
        counting_ = lib_.engine.runtime.enterFrame.subscribe([this](const auto&) { count(); });
    }

    void rehearse(Rehearsal& player) override
    {
        player.wait(200);
        // A flick up the list, and a tune tapped once it rests.
        player.drag({160, 380}, {160, 140}, 6);
        player.wait(1600);
        player.tap({160, 250});
        player.wait(200);
    }

private:
    std::unique_ptr<engine::DisplayObject> look(const TuneRow& row)
    {
        auto group = std::make_unique<engine::Group>();
        const double width = lib_.screen.screenRight - lib_.screen.screenLeft;
        if (row.tune.empty()) {
            auto& band = group->add<engine::RoundedRect>(engine::Size{width - 16, 22}, 11, Point{width / 2, 12});
            band.setGradient({engine::Color::fromBytes(255, 206, 48), kWarm});
            band.strokeWidth = 2;
            band.strokeColor = kInk;
            group->insert(lib_.style.newText({.style = rk::TextStyle{.font = "magical", .size = 15, .color = kInk},
                                              .label = row.sea,
                                              .x = width / 2,
                                              .y = 12}));
            return group;
        }
        rk::TextParams name = lettering(row.tune, {24, kTuneRow / 2}, 18);
        name.anchorX = 0;
        group->insert(lib_.style.newText(name));
        auto& divider = group->add<engine::RoundedRect>(engine::Size{width - 32, 1}, 0, Point{width / 2, kTuneRow});
        divider.setFillColor(engine::Color::fromBytes(255, 255, 255, 70));
        return group;
    }

    /// The rows that exist, and the entries that they show now: the numbers move as the rows are handed on.
    void count()
    {
        const std::vector<rk::TableRow*> rows = list_->rows();
        if (rows.empty())
            return;
        const std::string words = fmt::format("{} rows for {} entries, now {} to {}", rows.size(),
                                              list_->itemData.size(), rows.front()->id, rows.back()->id);
        if (count_->text() != words)
            count_->setText(words);
    }

    rk::RKLibrary& lib_;
    rk::RKTableView<TuneRow>* list_ = nullptr;
    rk::StyledText* count_ = nullptr;
    engine::Subscription counting_;
};

} // namespace

std::unique_ptr<TourPage> makeTablePage(PageKit kit)
{
    return std::make_unique<TablePage>(kit);
}

} // namespace tour
