// The rules in which the versions of the social network's client differ: the names of the permissions that each kind
// of request needs, the hits that it sends, how the permissions that the player granted are read, and when the
// callback of a finished request runs. The defaults are the current client's.
#pragma once

#include "rkgamekit/services/social/RKFBRequest.hpp"

#include <optional>
#include <string>

namespace rk {

struct SocialHitActions {
    // Actions of the social hits; none is sent for an absent one.
    std::optional<std::string> postToWall = "RK-Post to Wall";
    std::optional<std::string> postPhotoToUserAlbum = "RK-Post Photo to Album";
    std::optional<std::string> postAchievement = "RK-Post Achievement";
    std::optional<std::string> showDialog;
    std::optional<std::string> showMessageDialog = "RK-Send Message";
    std::optional<std::string> showRequestDialog;
};

struct SocialClientPolicy {
    /// How the answer to "permissions" says what was granted.
    enum class GrantedForm {
        /// A list of records, each with a `permission` and a `status` that reads "granted" when it is.
        statusRecords,
        /// The first element of the list is an object whose keys are the granted names.
        firstEntryKeys
    };

    /// What a request made while logged out logs in with, and what the player's own data needs.
    Permissions basic{"public_profile"};
    /// What `login` asks for when it is told nothing.
    Permissions loginDefault{"public_profile"};
    Permissions friends{"public_profile", "user_friends"};
    /// The feed and message dialogs.
    Permissions dialogs{"public_profile", "publish_actions"};
    Permissions photos{"public_profile", "publish_actions"};
    /// Scores, achievements and deleting app requests.
    Permissions publishing{"public_profile", "publish_actions"};
    Permissions requestDialog;

    SocialHitActions hits;
    GrantedForm granted = GrantedForm::statusRecords;
    /// The next request goes out before the finished one's callback runs, so that a request made in that callback
    /// waits behind those already queued.
    bool dispatchesBeforeCallback = false;
};

} // namespace rk
