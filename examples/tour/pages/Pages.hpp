// The makers of the tour's pages, one file each under pages/.
#pragma once

#include "tour/TourPage.hpp"

#include <memory>

namespace tour {

std::unique_ptr<TourPage> makeParticlesPage(PageKit kit);
std::unique_ptr<TourPage> makeLatchPage(PageKit kit);
std::unique_ptr<TourPage> makeMapPage(PageKit kit);
std::unique_ptr<TourPage> makeControlsPage(PageKit kit);
std::unique_ptr<TourPage> makeBarsPage(PageKit kit);
std::unique_ptr<TourPage> makeTablePage(PageKit kit);
std::unique_ptr<TourPage> makeTextFieldPage(PageKit kit);
std::unique_ptr<TourPage> makeLegacyPage(PageKit kit);
std::unique_ptr<TourPage> makeHarnessPage(PageKit kit);

} // namespace tour
