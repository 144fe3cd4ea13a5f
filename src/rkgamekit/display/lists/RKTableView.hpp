// The older vertical list: rows of one height made from a list of data by a callback, of which only as many exist as
// fill the view and two more. Rows highlight while held, tell of taps, and the list glides on after a flick and bounces
// back at its ends. With categories, the rows stand under a header for each, and the header of the category at the
// top stays in view.
//
// The paged RKScrollList is the list of the style toolkit; this one stays for games that build their lists from data.
//
//     auto list = RKTableView<std::string>::newList(engine, {.data = {"Reef", "Kelp", "Wreck"},
//                                                            .onRelease = [](const engine::TouchEvent&) { return true;
//                                                            }});
#pragma once

#include "engine/base/Error.hpp"
#include "engine/display/Text.hpp"
#include "rkgamekit/display/lists/TableList.hpp"

#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rk {

/// Makes what a row shows of its data.
template <class Row>
using TableCallback = std::function<std::unique_ptr<engine::DisplayObject>(const Row& data)>;

template <class Row>
struct TableListOptions {
    /// One entry for each row.
    std::vector<Row> data;
    /// By default a text of the data, which then must be formattable: bold, 16 high, white, from x = 20, around y = 24.
    TableCallback<Row> callback;
    double rowSize = 60;
    /// The list's y, the top of the view.
    double top = 20;
    /// What is kept free below the view.
    double bottom = 48;
    /// Files of a row's released and pressed background.
    std::string defaultImage;
    std::string over;
    std::optional<double> bgWidth;
    std::optional<double> bgHeight;
    double offsetX = 0;
    std::optional<engine::Color> backgroundColor;
    TableRowRelease onRelease;

    /// The category of a row, which its header shows through `callback`. Without it the list has no headers.
    std::function<Row(const Row& data)> cat;
    /// The order of the categories. Those that the data names and this does not are added, in the data's order.
    std::vector<Row> order;
    /// A file that stands behind every floating header.
    std::string categoryBackground;
};

/// What a row is made from.
template <class Row>
struct TableRenderParams : TableRowLook {
    TableCallback<Row> callback;
};

/// One row of the whole list, made or not.
template <class Row>
struct ItemData : ItemPlace {
    Row objectData;
};

/// What `newListItem` makes a row from.
template <class Row>
struct TableItemOptions : TableRowLook {
    Row data;
    TableCallback<Row> callback;
    int id = 1;
};

template <class Row>
class RKTableView : public TableList {
public:
    /// Makes the list and its first rows.
    static std::unique_ptr<RKTableView> newList(engine::Engine& engine, TableListOptions<Row> options)
    {
        return std::make_unique<RKTableView>(engine, std::move(options));
    }

    RKTableView(engine::Engine& engine, TableListOptions<Row> options)
        : TableList(engine, lookOf(options), options.rowSize), callback_(callbackOf(fonts(), options.callback))
    {
        order = std::move(options.order);
        buildItemData(options);
        layOut(options.top, options.bottom, options.categoryBackground);
        createRender();
    }

    /// One row that answers its touches through this list.
    std::unique_ptr<TableRow> newListItem(const TableItemOptions<Row>& options)
    {
        const TableCallback<Row>& make = options.callback ? options.callback : callback_;
        return TableList::newListItem(options, make(options.data), options.id);
    }
    using TableList::newListItem;

    /// Every entry, headers among them, in their order from the top.
    std::vector<ItemData<Row>> itemData;
    /// The categories in the order of their headers.
    std::vector<Row> order;

    TableRenderParams<Row> renderParameters() const { return {renderParams, callback_}; }

protected:
    int entryCount() const override { return static_cast<int>(itemData.size()); }
    const ItemPlace& entry(int id) const override { return itemData.at(static_cast<std::size_t>(id - 1)); }
    TableContent contentOf(int id) const override
    {
        return [this, id] { return callback_(itemData.at(static_cast<std::size_t>(id - 1)).objectData); };
    }

private:
    static TableRowLook lookOf(const TableListOptions<Row>& options)
    {
        return {.defaultImage = options.defaultImage,
                .over = options.over,
                .bgWidth = options.bgWidth,
                .bgHeight = options.bgHeight,
                .offsetX = options.offsetX,
                .backgroundColor = options.backgroundColor,
                .onRelease = options.onRelease,
                .top = options.top,
                .bottom = options.bottom};
    }

    static TableCallback<Row> callbackOf(engine::Fonts& fonts, TableCallback<Row> given)
    {
        if (given)
            return given;
        if constexpr (fmt::is_formattable<Row>::value) {
            return [&fonts](const Row& data) {
                constexpr double kDefaultTextSize = 16;
                auto text = std::make_unique<engine::Text>(fonts, engine::TextOptions{.text = fmt::format("{}", data),
                                                                                      .font = engine::kSystemFontBold,
                                                                                      .fontSize = kDefaultTextSize});
                text->setFillColor(engine::kWhite);
                text->setAnchor({0, 0.5});
                text->setPosition({20, 24});
                return text;
            };
        } else {
            throw engine::Error("ERROR : RKTableView : newList - a callback is needed for rows that are no text");
        }
    }

    void buildItemData(const TableListOptions<Row>& options)
    {
        const auto add = [this](const Row& data, TypeData kind, double yInit) {
            ItemData<Row> item;
            item.typeData = kind;
            item.yInit = yInit;
            item.objectData = data;
            itemData.push_back(std::move(item));
        };
        if (!options.cat) {
            for (std::size_t i = 0; i < options.data.size(); ++i)
                add(options.data[i], TypeData::data, static_cast<double>(i) * options.rowSize);
            return;
        }

        if constexpr (std::equality_comparable<Row>) {
            for (const Row& data : options.data)
                if (Row category = options.cat(data); !in_table(category, order))
                    order.push_back(std::move(category));
            double yInit = 0;
            for (const Row& category : order) {
                add(category, TypeData::header, yInit);
                yInit += kHeaderSize;
                for (const Row& data : options.data)
                    if (options.cat(data) == category) {
                        add(data, TypeData::data, yInit);
                        yInit += options.rowSize;
                    }
            }
        } else {
            throw engine::Error("ERROR : RKTableView : newList - categories need rows that can be compared");
        }
    }

    TableCallback<Row> callback_;
};

} // namespace rk
