// One page of the stock tour: a part of the library at work, built into a layer of its own under the tour's frame.
//
// A page makes everything in its constructor and lets go of it in its destructor; the tour then removes the layer.
// `rehearse` plays the page a little as a player would, on the headless host, before its picture is drawn.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/fwd.hpp"

namespace tour {

class Rehearsal;

/// What a page is built with: the library, and the layer that holds what it shows.
struct PageKit {
    rk::RKLibrary& lib;
    engine::Group& layer;
};

class TourPage {
public:
    TourPage() = default;
    TourPage(const TourPage&) = delete;
    TourPage& operator=(const TourPage&) = delete;
    virtual ~TourPage() = default;

    virtual void rehearse(Rehearsal& player) = 0;
};

} // namespace tour
