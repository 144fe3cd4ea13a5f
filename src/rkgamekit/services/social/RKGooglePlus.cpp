/*
 * Passes requests for the +1 button on to a native module, and drops them when there is none to
 * use.
 */
#include "rkgamekit/services/social/RKGooglePlus.hpp"

#include "rkgamekit/core/RKNativeBridge.hpp"

namespace rk {

RKGooglePlus::RKGooglePlus(engine::Engine& engine, const RKConfig& config)
    : native_(loadNativeModule<NativeGooglePlus>(engine, "RKNGooglePlus"))
{
    // A module that did load is let go of for other stores, so the null checks below cover both
    // cases.
    if (config.store != RKStore::google)
        native_ = nullptr;
    if (native_) {
        engine.console.print("Google+ using bundle: " + config.androidBundle);
        native_->init(config.androidBundle);
    }
}

void RKGooglePlus::newPlusOneButton(double x, double y, PlusOneSize size, PlusOneAnnotation annotation)
{
    if (native_)
        native_->createPlusOneButton(x, y, size, annotation);
}

void RKGooglePlus::removePlusOneButton()
{
    if (native_)
        native_->removePlusOneButton();
}

} // namespace rk
