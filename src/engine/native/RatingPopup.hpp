// The store's page on which a player rates the app. A desktop has no store of its own, so the build names the page.
#pragma once

#include "engine/base/Signal.hpp"
#include "engine/host/BuildSettings.hpp"
#include "engine/native/UrlOpener.hpp"

#include <string>
#include <vector>

namespace engine {

/// How the stores know the app.
struct StoreListing {
    std::string iOSAppId;
    std::string nookAppEAN;
    std::string androidAppPackageName;
    std::vector<std::string> supportedAndroidStores;
};

class RatingPopup {
public:
    RatingPopup(const UrlOpener& urls, const BuildSettings& settings) : urls_(urls), settings_(settings) {}

    /// Lets the app's shell show the store's popup, or else opens the setting "storeUrl". Tells whether either worked.
    bool show(const StoreListing& listing) const
    {
        return requested.emit(listing) || urls_.open(settings_.get("storeUrl"));
    }

    /// A shell that has a store listens here, and answers true when it has shown the popup.
    Signal<bool(const StoreListing&), RatingPopup> requested;

private:
    const UrlOpener& urls_;
    const BuildSettings& settings_;
};

} // namespace engine
