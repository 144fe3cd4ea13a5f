/*
 * Gives lists of either orientation two ways to be made: from finished options, or from options
 * with four of their fields passed as separate arguments. The second way writes the arguments into
 * the options through `completed` and hands the result to the first, so both construct a list of
 * one orientation at the same line. Nothing is checked here; the constructor of `RKScrollList`
 * throws when the builder is missing or the first focus names no item.
 */
#include "rkgamekit/display/lists/RKScrollList.hpp"

#include <utility>

namespace rk {
namespace {

ScrollListOptions completed(ScrollListOptions options, int numItems, ItemBuilder itemCallback,
                            std::string scrollMaskFile, bool disableFocus)
{
    options.numItems = numItems;
    options.itemCallback = std::move(itemCallback);
    options.scrollMaskFile = std::move(scrollMaskFile);
    // The argument wins even when left at its default of false: options that disable the focus
    // lose that setting unless the caller passes true as well.
    options.disableFocus = disableFocus;
    return options;
}

} // namespace

std::unique_ptr<RKScrollList> newHorizontalScrollList(engine::Engine& engine, const RKScreenDimensions& screen,
                                                      ScrollListOptions options)
{
    return std::make_unique<RKScrollList>(engine, screen, ListOrientation::horizontal, std::move(options));
}

std::unique_ptr<RKScrollList> newVerticalScrollList(engine::Engine& engine, const RKScreenDimensions& screen,
                                                    ScrollListOptions options)
{
    return std::make_unique<RKScrollList>(engine, screen, ListOrientation::vertical, std::move(options));
}

std::unique_ptr<RKScrollList> newHorizontalScrollList(engine::Engine& engine, const RKScreenDimensions& screen,
                                                      int numItems, ItemBuilder itemCallback,
                                                      std::string scrollMaskFile, ScrollListOptions options,
                                                      bool disableFocus)
{
    return newHorizontalScrollList(
        engine, screen,
        completed(std::move(options), numItems, std::move(itemCallback), std::move(scrollMaskFile), disableFocus));
}

std::unique_ptr<RKScrollList> newVerticalScrollList(engine::Engine& engine, const RKScreenDimensions& screen,
                                                    int numItems, ItemBuilder itemCallback, std::string scrollMaskFile,
                                                    ScrollListOptions options, bool disableFocus)
{
    return newVerticalScrollList(
        engine, screen,
        completed(std::move(options), numItems, std::move(itemCallback), std::move(scrollMaskFile), disableFocus));
}

} // namespace rk
