/*
 * Supplies the table of rules that turns the current client into the second version; the code that
 * acts on it is the base class's.
 */
#include "rkgamekit/old/RKFBV2.hpp"

namespace rk {

// The constructor hands this to the base class and login reads loginDefault from it, so no static
// object elsewhere may rely on it during start-up.
const SocialClientPolicy RKFBV2::kPolicy{
    .basic = {"basic_info"},
    .loginDefault = {"basic_info", "user_likes", "friends_likes", "publish_stream", "publish_actions"},
    .friends = {"basic_info", "user_friends"},
    .dialogs = {"basic_info", "publish_stream"},
    .photos = {"basic_info", "photo_upload"},
    .publishing = {"basic_info", "publish_actions"},
    .requestDialog = {"basic_info", "publish_actions"},
    .hits = {.postToWall = "Post to Wall",
             .postPhotoToUserAlbum = "Post Photo to Album",
             .postAchievement = std::nullopt,
             .showDialog = "Show Dialog",
             .showMessageDialog = "Send Message",
             .showRequestDialog = "App Request"},
    .granted = SocialClientPolicy::GrantedForm::firstEntryKeys,
    .dispatchesBeforeCallback = true,
};

} // namespace rk
