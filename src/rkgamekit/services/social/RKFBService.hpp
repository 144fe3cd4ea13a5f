// Between the screens and the social network's client. It keeps the player's social data in a file of its own and
// posts every change; screens connect through it and redraw from its notifications. Until `start` it does nothing.
#pragma once

#include "rkgamekit/core/stores/RKAsyncData.hpp"
#include "rkgamekit/services/social/RKFB.hpp"

#include <optional>
#include <string>

namespace rk {

/// Below it are posted "userInfo", "inboundRequests", "pictures" and "loggedIn", each with its value and its name.
inline constexpr Notification<void(const engine::Json&, const std::string&)> kFacebookService{"kFacebookService"};

struct FBServiceConfig {
    std::string filename = "rkfbservice.json";
    std::vector<std::string> notificationsPrefix{std::string(kFacebookService.name)};
    bool shouldNotifyNils = true;
};

struct FetchPictureOptions {
    /// The stored user, unless given.
    std::optional<std::string> userId;
    double width = 40;
    double height = 40;
};

class RKFBService : public engine::Tracked {
public:
    RKFBService(RKFB& client, RKTableToFile& tableToFile, RKNotification& notifications, RKAnalytics& analytics,
                const FBServiceConfig& config = {});

    const RKAsyncData& asyncData() const { return data_; }

    /// Restores the data from the file.
    void start();
    /// Saves the data and lets go of it.
    void stop();

    void connect();
    /// Forgets the player's data, whatever the network answers.
    void disconnect();
    /// Posts every field, present or not.
    void broadcastCurrentState();

    void fetchUserInfo();
    /// Keeps the requests that carry data, and deletes the others on the network.
    void fetchInboundRequests();
    void fetchPicture(const FetchPictureOptions& options = {});

    void sendRequest(engine::SocialParams request, RKFB::TextCallback callback = {});
    void deleteRequest(const engine::Json& request, RKFB::TextCallback callback = {}, bool keepLocal = false);
    void deleteAllInboundRequests();

private:
    /// An answer that comes when the service has stopped, or gone, is dropped.
    template <class Callback>
    auto whileActive(Callback callback);

    void announceLogin(bool isLoggedIn);

    RKFB& client_;
    RKAnalytics& analytics_;
    RKAsyncData data_;
    bool isActive_ = false;
};

} // namespace rk
