#include "rkgamekit/services/social/RKFB.hpp"

#include "engine/net/Url.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace rk {
namespace {

using engine::HttpMethod;
using engine::url::encode;
using Handler = RKFBRequest::Handler;

constexpr const char* kNetwork = "Facebook";

std::string fieldsQuery(const std::vector<std::string>& fields)
{
    std::string query;
    for (const std::string& field : fields)
        query += (query.empty() ? "?fields=" : ",") + encode(field);
    return query;
}

RKFBCallback givingText(RKFB::TextCallback callback)
{
    return [callback = std::move(callback)](const RKFBAnswer& answer) {
        if (callback)
            callback(answer.isError ? std::nullopt : engine::json::asString(answer.response));
    };
}

RKFBRequest posting(std::string path, Permissions permissions, RKFBCallback callback)
{
    return {.path = std::move(path),
            .httpMethod = HttpMethod::post,
            .permissions = std::move(permissions),
            .callback = std::move(callback)};
}

} // namespace

void RKFB::postToWall(engine::SocialParams post, RKFBCallback callback)
{
    sendHit(policy_.hits.postToWall);
    showPostDialog("feed", std::move(post), std::move(callback));
}

void RKFB::postPhotoToWall(engine::SocialParams post, RKFBCallback callback)
{
    postToWall(std::move(post), std::move(callback));
}

void RKFB::postPhotoToUserAlbum(engine::SocialParams photo, RKFBCallback callback)
{
    RKFBRequest request = posting("me/photos", policy_.photos, std::move(callback));
    request.params = std::move(photo);
    request.processResponse = Handler::json;
    send(std::move(request));
    sendHit(policy_.hits.postPhotoToUserAlbum);
}

void RKFB::postAchievement(const std::string& achievementUrl, RKFBCallback callback)
{
    RKFBRequest request = posting("me/achievements", policy_.publishing, std::move(callback));
    request.params = {{"achievement", achievementUrl}};
    request.processResponse = Handler::json;
    send(std::move(request));
    sendHit(policy_.hits.postAchievement);
}

void RKFB::showDialog(engine::SocialParams post, RKFBCallback callback)
{
    sendHit(policy_.hits.showDialog);
    showPostDialog("feed", std::move(post), std::move(callback));
}

void RKFB::showMessageDialog(engine::SocialParams message, RKFBCallback callback)
{
    sendHit(policy_.hits.showMessageDialog);
    showPostDialog("send", std::move(message), std::move(callback));
}

void RKFB::getPlatformInfo()
{
    send({.path = "platform"});
}

void RKFB::getUserInfo(JsonCallback callback, const std::string& userId)
{
    // A refusal says that there is no user to show; a time-out says nothing at all.
    const auto giveUser = [callback = std::move(callback)](const RKFBAnswer& answer) {
        if (!callback)
            return;
        if (answer.timedOut)
            callback(std::nullopt);
        else
            callback(answer.isError ? engine::Json(false) : answer.response);
    };
    send(
        {.path = encode(userId), .permissions = policy_.basic, .processResponse = Handler::json, .callback = giveUser});
}

void RKFB::getUserFriends(JsonCallback callback, GraphQuery query)
{
    sendWithToken({.path = encode(query.userId) + "/friends" + fieldsQuery(query.fields),
                   .permissions = policy_.friends,
                   .processResponse = Handler::paged,
                   .filters = std::move(query.filters),
                   .callback = givingData(std::move(callback))});
}

void RKFB::getUserFriendsWithApp(JsonCallback callback, GraphQuery query)
{
    for (const char* field : {"name", "installed"})
        if (std::ranges::find(query.fields, field) == query.fields.end())
            query.fields.emplace_back(field);
    query.filters = {{"installed", true}};
    getUserFriends(std::move(callback), std::move(query));
}

void RKFB::setScore(double score, RKFBCallback callback, const std::string& userId)
{
    sendWithToken(posting(encode(userId) + "/scores?score=" + encode(fmt::format("{}", score)), policy_.publishing,
                          std::move(callback)));
}

void RKFB::getScore(JsonCallback callback, const std::string& userId)
{
    send({.path = encode(userId) + "/scores",
          .processResponse = Handler::paged,
          .callback = givingData(std::move(callback))});
}

void RKFB::deleteScore(RKFBCallback callback, const std::string& userId)
{
    sendWithToken(posting(encode(userId) + "/scores?method=delete", policy_.publishing, std::move(callback)));
}

void RKFB::showRequestDialog(engine::SocialParams request, TextCallback callback)
{
    sendHit(policy_.hits.showRequestDialog);
    send({.type = RKFBRequest::Type::dialog,
          .path = "apprequests",
          .params = std::move(request),
          .permissions = policy_.requestDialog,
          .callback = givingText(std::move(callback))});
}

void RKFB::getReceivedRequests(JsonCallback callback, const GraphQuery& query)
{
    send({.path = encode(query.userId) + "/apprequests" + fieldsQuery(query.fields),
          .processResponse = Handler::paged,
          .filters = query.filters,
          .callback = givingData(std::move(callback))});
}

void RKFB::deleteRequest(const engine::Json& request, TextCallback callback)
{
    if (const auto id = engine::json::stringAt(request, "id"))
        sendWithToken(posting(encode(*id) + "?method=delete", policy_.publishing, givingText(std::move(callback))));
    else if (callback)
        callback(std::nullopt);
}

void RKFB::forgetPlayer()
{
    RKFBSession::forgetPlayer();
    pictureRecords_.clear();
}

void RKFB::showPostDialog(const char* action, engine::SocialParams params, RKFBCallback callback)
{
    send({.type = RKFBRequest::Type::dialog,
          .path = action,
          .params = std::move(params),
          .permissions = policy_.dialogs,
          .processResponse = Handler::post,
          .callback = std::move(callback)});
}

void RKFB::sendHit(const std::optional<std::string>& action)
{
    if (action)
        analytics_.sendSocialHit(kNetwork, *action);
}

void RKFB::sendWithToken(RKFBRequest request)
{
    const auto trySending = [this](RKFBRequest ready) {
        if (!areGranted(ready.permissions) || accessToken().empty())
            return false;
        const char joint = ready.path.find('?') == std::string::npos ? '?' : '&';
        ready.path += fmt::format("{}access_token={}&", joint, encode(accessToken()));
        send(std::move(ready));
        return true;
    };

    if (trySending(request))
        return;
    const auto afterLogin = [trySending, request](const RKFBAnswer& answer) {
        if ((answer.isError || !trySending(request)) && request.callback)
            request.callback({.isError = true});
    };
    login(afterLogin, request.permissions);
}

} // namespace rk
