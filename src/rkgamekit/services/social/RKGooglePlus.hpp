// Places the native +1 button. It acts only in a build for the Google store that has the native module.
#pragma once

#include "engine/fwd.hpp"
#include "engine/native/NativeModules.hpp"
#include "rkgamekit/core/RKConfig.hpp"

namespace rk {

enum class PlusOneSize { ButtonSizeSmall, ButtonSizeMedium, ButtonSizeTall, ButtonSizeStandard };
enum class PlusOneAnnotation { AnnotationTypeNone, AnnotationTypeBubble, AnnotationTypeInline };

class NativeGooglePlus : public engine::NativeModule {
public:
    virtual void init(const std::string& androidBundle) = 0;
    virtual void createPlusOneButton(double x, double y, PlusOneSize size, PlusOneAnnotation annotation) = 0;
    virtual void removePlusOneButton() = 0;
};

class RKGooglePlus {
public:
    RKGooglePlus(engine::Engine& engine, const RKConfig& config);

    void newPlusOneButton(double x, double y, PlusOneSize size = PlusOneSize::ButtonSizeStandard,
                          PlusOneAnnotation annotation = PlusOneAnnotation::AnnotationTypeNone);
    void removePlusOneButton();

private:
    NativeGooglePlus* native_;
};

} // namespace rk
