// Remote notifications as the platform hands them to the app, on the app's dispatcher (`Runtime::custom`). A desktop
// receives none; tests and the driver raise them.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// The device is registered with the platform's push service, under this token.
struct RemoteRegistrationEvent {
    std::optional<std::string> token;
};

/// A push arrived.
struct RemoteNotificationEvent {
    std::string alert;
    /// "active" while the app is in front; otherwise the player opened the app from the notification.
    std::string applicationState = "active";
};

} // namespace engine
