#include "rkgamekit/services/social/RKFBService.hpp"

#include "rkgamekit/core/analytics/RKAnalytics.hpp"

#include <algorithm>

namespace rk {
namespace {

namespace json = engine::json;
using engine::Json;

constexpr const char* kUserInfo = "userInfo";
constexpr const char* kInboundRequests = "inboundRequests";
constexpr const char* kPictures = "pictures";

/// Whether an answer holds anything worth keeping.
bool isUsable(const Json& value)
{
    return !value.empty() && json::boolAt(value, "isError") != true;
}

const char* nameOf(engine::Directory directory)
{
    switch (directory) {
    case engine::Directory::resources: return "ResourceDirectory";
    case engine::Directory::documents: return "DocumentsDirectory";
    case engine::Directory::temporary: break;
    }
    return "TemporaryDirectory";
}

} // namespace

template <class Callback>
auto RKFBService::whileActive(Callback callback)
{
    return engine::whileAlive(*this, [this, callback](const auto& answer) {
        if (isActive_)
            callback(answer);
    });
}

RKFBService::RKFBService(RKFB& client, RKTableToFile& tableToFile, RKNotification& notifications,
                         RKAnalytics& analytics, const FBServiceConfig& config)
    : client_(client), analytics_(analytics),
      data_(tableToFile, notifications,
            {.filename = config.filename,
             .dataNotifications = {{kUserInfo, {}}, {kInboundRequests, {}}, {kPictures, {}}},
             .notificationsPrefix = config.notificationsPrefix,
             .shouldNotifyNils = config.shouldNotifyNils,
             .staticFields = true})
{}

void RKFBService::start()
{
    if (!std::exchange(isActive_, true))
        data_.restoreLocalData();
}

void RKFBService::stop()
{
    if (!isActive_)
        return;
    data_.hibernateData();
    isActive_ = false;
}

void RKFBService::connect()
{
    if (!isActive_)
        return;
    client_.login(whileActive([this](const RKFBAnswer& answer) {
        if (answer.isError)
            return;
        fetchUserInfo();
        announceLogin(true);
    }));
}

void RKFBService::disconnect()
{
    if (!isActive_)
        return;
    client_.logout(whileActive([this](const RKFBAnswer&) {
        data_.clearLocalDataAndSave();
        announceLogin(false);
    }));
}

void RKFBService::broadcastCurrentState()
{
    if (isActive_)
        data_.notifyAllCurrentData();
}

void RKFBService::fetchUserInfo()
{
    if (!isActive_)
        return;
    // No answer leaves the stored user as it was; a failed fetch answers false, which is stored.
    client_.getUserInfo(whileActive([this](const std::optional<Json>& user) {
        if (user && isUsable(*user))
            data_.writeLocalDataAndSave(kUserInfo, *user);
    }));
}

void RKFBService::fetchInboundRequests()
{
    if (!isActive_)
        return;
    client_.getReceivedRequests(whileActive([this](const std::optional<Json>& received) {
        if (!received || !received->is_array())
            return;
        Json kept = Json::array();
        for (const Json& request : *received) {
            if (json::field(request, "data").is_null())
                deleteRequest(request);
            else
                kept.push_back(request);
        }
        data_.writeLocalDataAndSave(kInboundRequests, std::move(kept));
    }));
}

void RKFBService::fetchPicture(const FetchPictureOptions& options)
{
    if (!isActive_)
        return;
    const auto user = options.userId ? options.userId : json::stringAt(data_.getLocalData(kUserInfo), "id");
    const auto store = [this, options, user](const std::optional<PictureFile>& file) {
        if (!file)
            return;
        Json pictures = json::asObject(data_.getLocalData(kPictures));
        pictures[user.value_or("")] = {{"filename", file->filename},
                                       {"directory", nameOf(file->baseDirectory)},
                                       {"width", options.width},
                                       {"height", options.height}};
        data_.writeLocalDataAndSave(kPictures, std::move(pictures));
    };
    client_.getPicture({.userId = user.value_or("me"), .width = options.width, .height = options.height},
                       whileActive(store));
}

void RKFBService::sendRequest(engine::SocialParams request, RKFB::TextCallback callback)
{
    if (isActive_)
        client_.showRequestDialog(std::move(request), std::move(callback));
}

void RKFBService::deleteRequest(const Json& request, RKFB::TextCallback callback, bool keepLocal)
{
    if (!isActive_ || !request.is_object() || !isUsable(request))
        return;
    client_.deleteRequest(request, std::move(callback));

    Json stored = json::asList(data_.getLocalData(kInboundRequests));
    if (const auto place = std::find(stored.begin(), stored.end(), request); !keepLocal && place != stored.end()) {
        stored.erase(place);
        data_.writeLocalDataAndSave(kInboundRequests, std::move(stored));
    }
}

void RKFBService::deleteAllInboundRequests()
{
    const Json stored = json::asList(data_.getLocalData(kInboundRequests));
    if (stored.empty())
        return;
    for (const Json& request : stored)
        deleteRequest(request, {}, true);
    data_.writeLocalDataAndSave(kInboundRequests, Json::array());
}

void RKFBService::announceLogin(bool isLoggedIn)
{
    data_.notifyWithPrefix({"loggedIn"}, isLoggedIn, "loggedIn");
    analytics_.sendEventHit("RK-FacebookService", isLoggedIn ? "Just Connected" : "Just Disconnected");
}

} // namespace rk
