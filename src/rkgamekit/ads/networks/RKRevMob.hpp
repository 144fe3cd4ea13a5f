// The wrapper around an ad network's SDK: banners, and full-screen ads by placement, one of which can be kept ready.
// An app shell offers the SDK under `AdSdk::kModuleName`; without it every call does nothing.
#pragma once

#include "engine/native/NativeModules.hpp"
#include "rkgamekit/ads/AdNetwork.hpp"
#include "rkgamekit/ads/AdServices.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rk {

class AdSdk : public engine::NativeModule {
public:
    static constexpr const char* kModuleName = "revmob";

    enum class Event { adReceived, adNotReceived, adDisplayed, adClicked, adClosed };
    using Listener = std::function<void(Event)>;

    /// An id, with the name of the platform that it is for.
    struct PlatformId {
        std::string platform;
        std::string id;

        friend bool operator==(const PlatformId&, const PlatformId&) = default;
    };

    class Ad {
    public:
        virtual ~Ad() = default;
        virtual void show() = 0;
        virtual void release() = 0;
    };

    virtual void startSession(const PlatformId& application) = 0;
    virtual void serveTestAds() = 0;
    // The listeners are called in later frames.
    virtual std::shared_ptr<Ad> createBanner(const engine::Bounds& frame, Listener listener) = 0;
    virtual std::shared_ptr<Ad> createFullscreen(const std::optional<PlatformId>& placement, Listener listener) = 0;
};

class RKRevMob final : public BannerNetwork, public InterstitialNetwork {
public:
    explicit RKRevMob(const AdServices& services);

    /// Only the first call starts the session; each replaces the listeners.
    void init(const engine::Json& params, const AdListeners& listeners) override;

    void showBanner(engine::Point position, BannerAnchor anchor, BannerAnswer answer) override;
    void hideBanner() override;

    void showInterstitial(const std::string& screenName, InterstitialAnswer answer) override;
    void interstitialEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    /// Only the first call acts. Its ad serves every screen, and is replaced once it has been seen.
    void cacheScreen(const std::string& screenName) override;

private:
    std::shared_ptr<AdSdk::Ad> createFullscreen(const std::string& screenName, AdSdk::Listener listener);
    void loadInAdvance(const std::string& screenName);

    AdSdk* sdk_;
    std::string platformName_;
    AdListeners listeners_;
    std::map<std::string, AdSdk::PlatformId> placements_;
    bool isSessionStarted_ = false;
    bool isCaching_ = false;
    bool isEnabled_ = false;

    InterstitialAnswer pendingAnswer_;
    std::shared_ptr<AdSdk::Ad> banner_;
    std::shared_ptr<AdSdk::Ad> loading_;
    std::shared_ptr<AdSdk::Ad> ready_;
    std::shared_ptr<AdSdk::Ad> current_;
};

} // namespace rk
