// The second version of the social network's client, reached by the name "RKFB-v2". It is the current client under
// the rules of its day: the network's older permission names, social hits without the library's prefix and one for
// each dialog, the granted permissions read from the keys of the first entry of their list, and the next request sent
// before a finished request's callback runs. It has no achievement posts.
#pragma once

#include "rkgamekit/services/social/RKFB.hpp"

#include <optional>

namespace rk {

class RKFBV2 : private RKFB {
public:
    static constexpr const char* kModulePath = "rkgamekit.old.RKFB-v2";
    static const SocialClientPolicy kPolicy;

    RKFBV2(engine::Engine& engine, RKTimer& timer, RKSettingsFile& settings, RKAnalytics& analytics,
           const RKFBConfig& config)
        : RKFB(engine, timer, settings, analytics, config, kPolicy)
    {}

    /// Without permissions it asks for every one that the version's games use.
    void login(RKFBCallback callback = {}, std::optional<Permissions> permissions = std::nullopt)
    {
        RKFB::login(std::move(callback), std::move(permissions).value_or(kPolicy.loginDefault));
    }
    using RKFB::didLogin;
    using RKFB::getPermissions;
    using RKFB::isLoggedIn;
    using RKFB::logout;

    using RKFB::getPlatformInfo;
    using RKFB::getUserFriends;
    using RKFB::getUserFriendsWithApp;
    using RKFB::getUserInfo;
    using RKFB::postPhotoToUserAlbum;
    using RKFB::postPhotoToWall;
    using RKFB::postToWall;

    using RKFB::deleteScore;
    using RKFB::getScore;
    using RKFB::setScore;

    using RKFB::getPicture;
    using RKFB::getUserListPictures;

    using RKFB::deleteRequest;
    using RKFB::getReceivedRequests;
    using RKFB::showDialog;
    using RKFB::showMessageDialog;
    using RKFB::showRequestDialog;
};

} // namespace rk
