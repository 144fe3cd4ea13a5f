// The session with the social network and the queue in front of it. One request is in flight at a time; a request
// first brings about the login and the permissions that it needs, and fails when its time is up.
#pragma once

#include "engine/base/Signal.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/time/TimerControls.hpp"
#include "rkgamekit/fwd.hpp"
#include "rkgamekit/services/social/RKFBConfig.hpp"
#include "rkgamekit/services/social/RKFBRequest.hpp"
#include "rkgamekit/services/social/SocialClientPolicy.hpp"

#include <deque>
#include <map>
#include <memory>
#include <set>

namespace rk {

/// Gets nothing when the request has failed.
using JsonCallback = std::function<void(const std::optional<engine::Json>&)>;

/// Adds to `gathered` the elements of a page's `data` whose fields have the values of `filters`.
void gatherMatching(engine::Json& gathered, const engine::Json& data, const engine::Json& filters);

struct PermissionsOptions {
    std::string userId = "me";
    bool invalidateCache = false;
    bool queuePush = false;
    JsonCallback callback;
};

class RKFBSession : protected TimerControls {
public:
    inline static const Permissions basicPermissions{"public_profile"};
    /// Every version of the client keeps there whether the player was logged in when last heard of.
    static constexpr const char* kDidLoginKey = "kRKFBDidLogin";

    RKFBSession(engine::Engine& engine, RKTimer& timer, RKSettingsFile& settings, RKAnalytics& analytics,
                const RKFBConfig& config, SocialClientPolicy policy = {});

    void login(RKFBCallback callback = {}, Permissions permissions = basicPermissions);
    void logout(RKFBCallback callback = {});
    /// Whether a session is open now. None is when the app starts.
    bool isLoggedIn() const { return isLoggedIn_; }
    /// Whether the player was logged in when last heard of, in this run or an earlier one.
    bool didLogin() const;

    /// The user's permission records.
    void getPermissions(PermissionsOptions options);

protected:
    void send(RKFBRequest request);
    bool areGranted(const Permissions& permissions) const;
    const std::string& accessToken() const { return accessToken_; }
    /// What was learnt under one player's session must not serve the next.
    virtual void forgetPlayer();

    /// A callback that hands on the answer's `data`, or nothing after a failure.
    static RKFBCallback givingData(JsonCallback callback);

    engine::Engine& engine_;
    RKAnalytics& analytics_;
    const SocialClientPolicy policy_;

private:
    void loginThenSend(Permissions permissions, RKFBRequest waiting);
    void launch(RKFBRequest request);
    void ask(const std::shared_ptr<RKFBRequest>& request);
    void complete(const RKFBAnswer& answer);
    void answer(const RKFBCallback& callback, const RKFBAnswer& answer);
    void noteGranted(const engine::Json& permissions);

    void sessionOpened(const std::string& token, bool isAwaited);
    void sessionClosed(engine::SessionPhase phase, bool isAwaited);
    void responded(const engine::SocialResponse& response);
    void pageCame(engine::Json page);

    RKSettingsFile& settings_;
    const RKFBConfig& config_;

    bool isLoggedIn_ = false;
    std::string accessToken_;
    std::set<std::string> granted_;
    std::map<std::string, engine::Json> permissionsByUser_;

    std::shared_ptr<RKFBRequest> inFlight_;
    /// The next to go is at the back.
    std::deque<RKFBRequest> queue_;
};

} // namespace rk
