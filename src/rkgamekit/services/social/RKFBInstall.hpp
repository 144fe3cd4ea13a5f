// Reports an installation to the social network, through the app shell's native module.
#pragma once

#include "rkgamekit/core/RKNativeBridge.hpp"
#include "rkgamekit/services/social/RKFBConfig.hpp"

namespace rk {

class NativeFacebook : public engine::NativeModule {
public:
    virtual void registerInstall(const std::string& appId) = 0;
};

class RKFBInstall {
public:
    RKFBInstall(engine::Engine& engine, const RKFBConfig& config)
        : native_(loadNativeModule<NativeFacebook>(engine, "RKNFacebook")), appId_(config.appId)
    {}

    void registerInstall()
    {
        if (native_)
            native_->registerInstall(appId_);
    }

private:
    NativeFacebook* native_;
    std::string appId_;
};

} // namespace rk
