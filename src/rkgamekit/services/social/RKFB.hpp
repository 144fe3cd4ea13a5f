// The social network's client: posts, the player's data, friends, scores, pictures and app requests.
#pragma once

#include "engine/files/Files.hpp"
#include "rkgamekit/services/social/RKFBSession.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rk {

/// Whose data is wanted, and which of it.
struct GraphQuery {
    std::string userId = "me";
    std::vector<std::string> fields;
    /// Only the elements whose fields have these values.
    engine::Json filters;
};

struct PictureOptions {
    std::string userId = "me";
    /// One of the network's standard sizes.
    std::optional<std::string> type;
    // In content units.
    std::optional<double> width;
    std::optional<double> height;
    /// Any further parameters.
    engine::SocialParams requestParams;
    bool invalidateCache = false;
};

struct PictureFile {
    std::string filename;
    engine::Directory baseDirectory = engine::Directory::temporary;
};

struct UserPicture {
    engine::Json user;
    std::optional<PictureFile> picture;
};

class RKFB : public RKFBSession {
public:
    using PictureCallback = std::function<void(const std::optional<PictureFile>&)>;
    using PictureListCallback = std::function<void(const std::vector<UserPicture>&)>;
    /// Gets nothing when the request has failed.
    using TextCallback = std::function<void(const std::optional<std::string>&)>;

    using RKFBSession::RKFBSession;

    void postToWall(engine::SocialParams post, RKFBCallback callback = {});
    void postPhotoToWall(engine::SocialParams post, RKFBCallback callback = {});
    void postPhotoToUserAlbum(engine::SocialParams photo, RKFBCallback callback = {});
    /// Tells the player's friends of an achievement, which the page at the address describes.
    void postAchievement(const std::string& achievementUrl, RKFBCallback callback = {});
    void showDialog(engine::SocialParams post, RKFBCallback callback = {});
    void showMessageDialog(engine::SocialParams message, RKFBCallback callback = {});

    void getPlatformInfo();
    /// The user's object; false when the network refused, and nothing when it did not answer in time.
    void getUserInfo(JsonCallback callback, const std::string& userId = "me");
    void getUserFriends(JsonCallback callback, GraphQuery query = {});
    /// Only those who have the app installed.
    void getUserFriendsWithApp(JsonCallback callback, GraphQuery query = {});

    void setScore(double score, RKFBCallback callback = {}, const std::string& userId = "me");
    void getScore(JsonCallback callback, const std::string& userId = "me");
    void deleteScore(RKFBCallback callback = {}, const std::string& userId = "me");

    /// Downloads to the temporary directory, once for each address.
    void getPicture(const PictureOptions& options, PictureCallback callback);
    /// One user after another, each by the `id` of its record.
    void getUserListPictures(engine::Json userList, PictureOptions options, PictureListCallback callback);

    void showRequestDialog(engine::SocialParams request, TextCallback callback = {});
    void getReceivedRequests(JsonCallback callback, const GraphQuery& query = {});
    void deleteRequest(const engine::Json& request, TextCallback callback = {});

private:
    struct PictureList;

    void forgetPlayer() override;

    void sendHit(const std::optional<std::string>& action);
    void showPostDialog(const char* action, engine::SocialParams params, RKFBCallback callback);
    /// Sends a request that needs the access token at the end of its query, after a login if that is what it takes.
    void sendWithToken(RKFBRequest request);
    void downloadPicture(const engine::Json& record, bool invalidateCache, PictureCallback callback);
    void getNextPicture(const std::shared_ptr<PictureList>& list);

    /// By user, and by the key of the picture's size.
    std::map<std::pair<std::string, std::string>, engine::Json> pictureRecords_;
    /// By address.
    std::map<std::string, PictureFile> pictureFiles_;
};

} // namespace rk
