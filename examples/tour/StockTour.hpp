// A tour of the library's stock, one page each, over the seas of the game: a title and a hint along the top, arrows
// and a marker for each page along the bottom. The arrows, the keys Left and Right, and the digits go between pages.
//
//     rk::RKLibrary lib(host.engine(), tour::tourLibraryConfig());
//     tour::StockTour tour(lib);
//     host.run();
#pragma once

#include "engine/base/Signal.hpp"
#include "rkgamekit/LibraryConfig.hpp"
#include "tour/TourPage.hpp"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Group;
class Image;
} // namespace engine

namespace rk {
class StyledText;
}

namespace tour {

/// One page of the tour as the frame knows it.
struct PageRow {
    /// For the picture's file.
    std::string_view slug;
    std::string_view title;
    std::string_view hint;
    std::unique_ptr<TourPage> (*make)(PageKit kit);
};

/// The pages in their order.
const std::vector<PageRow>& tourPages();

/// The library's options for the tour: a default style sheet that has every section, as a game's has, since the
/// first styles refuse one that lacks the section of what they make.
rk::LibraryConfig tourLibraryConfig();

class StockTour {
public:
    explicit StockTour(rk::RKLibrary& lib, std::size_t firstPage = 0);
    StockTour(const StockTour&) = delete;
    StockTour& operator=(const StockTour&) = delete;
    ~StockTour();

    /// Lets go of the page shown and builds that one in its place.
    void show(std::size_t index);
    void next();
    void previous();

    std::size_t current() const { return current_; }
    TourPage& page() const { return *page_; }

private:
    void buildFrame();

    rk::RKLibrary& lib_;
    engine::Group& stage_;
    engine::Group& backdrop_;
    engine::Group* layer_ = nullptr;
    engine::Group& frame_;
    rk::StyledText* title_ = nullptr;
    rk::StyledText* hint_ = nullptr;
    std::vector<engine::Group*> markers_;
    std::unique_ptr<TourPage> page_;
    std::size_t current_ = 0;
    engine::Subscription keys_;
};

} // namespace tour
