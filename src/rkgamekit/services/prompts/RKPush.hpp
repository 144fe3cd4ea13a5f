// Push notifications: registers the device with the push service under HTTP basic authentication, shows a push that
// arrives while the app is in front, and opens the link that its text carries. The service's address, key and secret
// are build settings, empty by default; with any of them empty nothing is sent.
#pragma once

#include "engine/Runtime.hpp"
#include "engine/host/BuildSettings.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/native/Push.hpp"
#include "engine/native/UrlOpener.hpp"
#include "engine/net/Http.hpp"

#include <string>

namespace rk {

struct RKPushConfig {
    /// Build settings of the push service: its base address, and the application's key and secret.
    std::string hostKey = "pushHost";
    std::string appKeyKey = "pushAppKey";
    std::string appSecretKey = "pushAppSecret";
    /// The address that links made from the pattern start with; a build setting.
    std::string linkBaseURLKey = "pushLinkBaseUrl";
    /// Its capture, in lower case with blanks made hyphens, ends the link: by default the word "try" on its own (not
    /// the end of "country" or "entry"), one blank and what follows up to the first punctuation mark.
    std::string linkRegex = "\\b(try [^[:punct:]]*)";
};

struct RKPushServices {
    engine::Runtime& runtime;
    engine::Http& http;
    engine::Alerts& alerts;
    const engine::UrlOpener& urls;
    const engine::BuildSettings& settings;
};

class RKPush : public engine::Tracked {
public:
    /// Runs `init`.
    explicit RKPush(RKPushServices services, RKPushConfig config = {});

    /// Listens for the registration and for pushes.
    void init();
    /// Shows the push while the app is in front, with a button that opens its link; opens the link at once otherwise.
    void receivedNotification(const engine::RemoteNotificationEvent& event);

    /// The address that a push's text leads to, or empty: one that it holds, else one made from the pattern.
    std::string linkOf(const std::string& text) const;

private:
    void registerDevice(const std::string& token);
    void openLink(const std::string& text) const;

    RKPushServices services_;
    RKPushConfig config_;
    engine::Subscription registrationListener_;
    engine::Subscription notificationListener_;
};

} // namespace rk
