// The first version of the social network's client, reached by the name "RKFB-v1". Its algorithm differs from the
// current client's throughout, which is why it is a class of its own: its operations take positional arguments; a
// request has no time-out and needs no permissions, and one made while logged out waits for a login with the whole
// default list; a finished request hands its callback the response buffer, which collects the pages of a list; an
// error of the network shows an alert and fails every waiting request but not the one in flight, while a failed or
// cancelled login drops the waiting ones silently. Scores and achievements do not queue: they are posted over HTTP
// with the application's own token, a build setting, for the user whom the last "me" request named. Every request
// and answer is printed, with its access tokens masked.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/files/Files.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/fwd.hpp"
#include "rkgamekit/services/social/RKFBConfig.hpp"
#include "rkgamekit/services/social/RKFBRequest.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace rk {

struct FBV1Services {
    engine::Engine& engine;
    RKSettingsFile& settings;
    const RKFBConfig& config;
};

/// Gets the response buffer, or the error event {"isError": true, "response": ...} that failed the request.
using FBV1Callback = std::function<void(const engine::Json&)>;

struct FBV1Request {
    enum class Type { login = 1, logout, graph, dialog };
    /// What is done with the decoded answer of a graph request.
    enum class Answer {
        /// Nothing: the request finishes at once.
        none,
        /// The buffer becomes the answer.
        one,
        /// The elements of every page's `data` that match `filters` are added to the buffer.
        paged
    };

    Type type = Type::graph;
    /// What a login asks for.
    Permissions permission;
    /// A graph path with its query.
    std::string path;
    /// The network's own default when absent.
    std::optional<engine::HttpMethod> httpMethod;
    engine::SocialParams params;
    /// A dialog's name.
    std::string action;
    FBV1Callback callback;
    Answer processResponse = Answer::none;
    engine::Json filters = engine::Json::object();
    /// The buffer is emptied when the request goes out.
    bool cleanbuffer = false;
};

class RKFBV1 : public engine::Tracked {
public:
    static constexpr const char* kModulePath = "rkgamekit.old.RKFB-v1";
    /// The build setting that holds the application's access token. It is a secret: never printed.
    static constexpr const char* kAppTokenSetting = "socialAppToken";
    inline static const Permissions defaultPermissions{"basic_info", "publish_stream", "user_likes", "friends_likes",
                                                       "publish_actions"};

    /// Reads the application's id and token once.
    explicit RKFBV1(FBV1Services services);

    void login(FBV1Callback callback = {}, std::optional<Permissions> permissions = std::nullopt);
    void logout(FBV1Callback callback = {});
    /// Without a callback a post that did not fail is confirmed to the player by an alert.
    void postToWall(engine::SocialParams params, FBV1Callback callback = {}, const std::string& userId = "me");
    void postPhotoToWall(engine::SocialParams params, FBV1Callback callback = {}, const std::string& userId = "me");
    void showDialog();
    void getPlatformInfo();
    /// The answer for "me" also names the user whose scores and achievements are posted.
    void getUserInfo(FBV1Callback callback, const std::string& userId = "me");
    /// Every page of them, in one list.
    void getUserFriends(FBV1Callback callback, const std::string& userId = "me");
    /// Only those whose `installed` is true.
    void getUserFriendsWithApp(FBV1Callback callback, const std::string& userId = "me");
    /// The callback gets the emptied buffer.
    void likeObject(const std::string& objectId, FBV1Callback callback = {});
    /// Posted for the user, who is fetched first when unknown; the callback runs whatever the answer, and not at
    /// all when no user could be had.
    void setScore(double score, std::function<void()> callback = {});
    /// The same for an achievement; the callback hears whether it is completed, which includes being so already.
    void completeAchievement(const std::string& achievement, std::function<void(bool didComplete)> callback = {});
    bool didLogin() const;
    void postPhotoToUserAlbum(engine::Directory baseDir, const std::string& filename, FBV1Callback callback = {});

    bool isLoggedIn() const { return isLoggedIn_; }
    /// The user of the last answer to "me"; empty when there was none in this session.
    const std::string& userId() const { return userId_; }

private:
    void dispatch(FBV1Request request);
    void send(const FBV1Request& request);
    void finish();
    void dispatchNext();

    void sessionEvent(const engine::SessionEvent& event);
    void responseEvent(FBV1Request::Type type, int serial, const engine::SocialResponse& response);
    void errorEvent(const engine::Json& event);
    void answered(engine::Json answer);

    /// Runs `then` once the user is known, fetching it first when it is not.
    void withUser(std::function<void()> then);
    void postForUser(const std::string& query, std::function<void(const engine::HttpResponse&)> answered);
    void print(const std::string& title, const engine::Json& value) const;

    engine::Engine& engine_;
    RKSettingsFile& settings_;
    const std::string appId_;
    const std::string appToken_;

    bool isLoggedIn_ = false;
    std::string userId_;
    /// Kept from the last login, and used by nothing.
    std::string accessToken_;
    std::optional<FBV1Request> inFlight_;
    /// Counts the requests sent, so that an answer is taken only from the request in flight.
    int sent_ = 0;
    engine::Json buffer_ = engine::Json::array();
    /// New requests go in at the front, and the next to go out is at the back.
    std::deque<FBV1Request> queue_;
};

} // namespace rk
