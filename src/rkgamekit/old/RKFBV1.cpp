/*
 * Runs the network's requests one at a time. The public operations build a request and pass it to
 * dispatch, which sends it, queues it behind the one in flight, or queues it and logs in first.
 * The network answers through sessionEvent or responseEvent; these lead to finish, which runs the
 * callback and sends the next request, or to errorEvent, which empties the queue. The response
 * buffer is shared by successive requests, so it may be reset only when a request goes out. Scores
 * and achievements need the queue just to learn the user's id.
 */
#include "rkgamekit/old/RKFBV1.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Error.hpp"
#include "engine/net/AccessTokens.hpp"
#include "engine/net/Url.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"
#include "rkgamekit/services/social/RKFBSession.hpp"

#include <fmt/format.h>

namespace rk {
namespace {

namespace json = engine::json;
using engine::Json;
using engine::url::encode;
using FBV1Answer = FBV1Request::Answer;
using FBV1Type = FBV1Request::Type;

// Kept as text because the answer's code may be a number or a string; both are brought to text
// before the comparison.
constexpr const char* kAchievementDone = "3501";

const char* sessionPhaseName(engine::SessionPhase phase)
{
    switch (phase) {
    case engine::SessionPhase::login: return "login";
    case engine::SessionPhase::logout: return "logout";
    case engine::SessionPhase::loginFailed: return "loginFailed";
    case engine::SessionPhase::loginCancelled: return "loginCancelled";
    }
    return "";
}

const char* photoDirectoryName(engine::Directory directory)
{
    switch (directory) {
    case engine::Directory::resources: return "resources";
    case engine::Directory::documents: return "documents";
    case engine::Directory::temporary: return "temporary";
    }
    return "";
}

// Made for printing alone: it shows the fields that matter to the request's type, and the type as
// its number, so a graph request appears as 3.
Json describedRequest(const FBV1Request& request)
{
    Json shown{{"type", static_cast<int>(request.type)}, {"cleanbuffer", request.cleanbuffer}};
    if (request.type == FBV1Type::login)
        shown["permission"] = request.permission;
    if (request.type == FBV1Type::graph)
        shown["path"] = request.path;
    if (request.httpMethod)
        shown["httpMethod"] = engine::nameOf(*request.httpMethod);
    if (request.type == FBV1Type::dialog)
        shown["action"] = request.action;
    if (!request.params.empty())
        shown["params"] = request.params;
    return shown;
}

/// A user's id, which the network may give as a number.
std::string userIdOf(const Json& user)
{
    const Json& id = json::field(user, "id");
    if (id.is_number_integer())
        return std::to_string(id.get<long long>());
    return json::asString(id).value_or("");
}

/// An achievement is completed unless the request failed or the answer is an error; the error that says that it was
/// completed before counts as completed.
bool isAchievementCompleted(const engine::HttpResponse& response)
{
    const Json answer = json::parse(response.body);
    const Json& error = json::field(answer, "error");
    if (!error.is_null()) {
        const Json& code = json::field(error, "code");
        return (code.is_number() ? fmt::format("{}", code.get<double>()) : json::asString(code).value_or("")) ==
               kAchievementDone;
    }
    return !response.hasFailed();
}

// Failure comes in two shapes: the event that errorEvent passes on, marked by isError, and a
// decoded answer that holds an error of its own.
bool isFailedAnswer(const Json& answer)
{
    return json::boolAt(answer, "isError").value_or(false) || !json::field(answer, "error").is_null();
}

} // namespace

RKFBV1::RKFBV1(FBV1Services services)
    : engine_(services.engine), settings_(services.settings), appId_(services.config.appId),
      appToken_(services.engine.config.settings.get(kAppTokenSetting))
{}

void RKFBV1::login(FBV1Callback callback, std::optional<Permissions> permissions)
{
    // Only an absent list is replaced by the defaults; a list that is given but empty stays empty.
    dispatch({.type = FBV1Type::login,
              .permission = std::move(permissions).value_or(defaultPermissions),
              .callback = std::move(callback)});
}

void RKFBV1::logout(FBV1Callback callback)
{
    dispatch({.type = FBV1Type::logout, .callback = std::move(callback)});
}

void RKFBV1::postToWall(engine::SocialParams params, FBV1Callback callback, const std::string& userId)
{
    if (!callback)
        callback = engine::whileAlive(*this, [this](const Json& answer) {
            // This callback also runs with the error event when the post was still waiting as
            // another request failed, so it has to look before it confirms.
            if (!isFailedAnswer(answer))
                engine_.alerts.showAlert("Share on Facebook", "Message posted!", {"Ok"});
        });
    dispatch({.path = encode(userId) + "/feed",
              .httpMethod = engine::HttpMethod::post,
              .params = std::move(params),
              .callback = std::move(callback),
              .processResponse = FBV1Answer::one});
}

void RKFBV1::postPhotoToWall(engine::SocialParams params, FBV1Callback callback, const std::string& userId)
{
    postToWall(std::move(params), std::move(callback), userId);
}

void RKFBV1::showDialog()
{
    dispatch({.type = FBV1Type::dialog, .action = "stream.publish"});
}

void RKFBV1::getPlatformInfo()
{
    dispatch({.path = "platform", .cleanbuffer = true});
}

void RKFBV1::getUserInfo(FBV1Callback callback, const std::string& userId)
{
    // Refused here, before anything is queued, because the wrapper below calls the callback
    // without testing it.
    if (!callback)
        throw engine::Error("ERROR : RKFB-v1 : getUserInfo - a callback is needed");
    // Only the player's own record names the account that scores go to.
    const bool isMe = userId == "me";
    dispatch({.path = encode(userId),
              .callback =
                  [this, isMe, callback = std::move(callback)](const Json& answer) {
                      // The id is stored before the callback runs, which withUser relies on: its
                      // callback looks at userId_ to decide whether to go on.
                      if (isMe && !isFailedAnswer(answer))
                          userId_ = userIdOf(answer);
                      callback(answer);
                  },
              .processResponse = FBV1Answer::one,
              .cleanbuffer = true});
}

void RKFBV1::getUserFriends(FBV1Callback callback, const std::string& userId)
{
    dispatch({.path = encode(userId) + "/friends",
              .callback = std::move(callback),
              .processResponse = FBV1Answer::paged,
              .cleanbuffer = true});
}

void RKFBV1::getUserFriendsWithApp(FBV1Callback callback, const std::string& userId)
{
    // The installed field has to be asked for by name here, since the filter below tests it on
    // each friend.
    dispatch({.path = encode(userId) + "/friends?fields=name,installed",
              .callback = std::move(callback),
              .processResponse = FBV1Answer::paged,
              .filters = {{"installed", true}},
              .cleanbuffer = true});
}

void RKFBV1::likeObject(const std::string& objectId, FBV1Callback callback)
{
    // With no processResponse the answer is not decoded, so emptying the buffer is what keeps the
    // previous request's result from this callback.
    dispatch({.path = encode(objectId) + "/likes",
              .httpMethod = engine::HttpMethod::post,
              .callback = std::move(callback),
              .cleanbuffer = true});
}

void RKFBV1::setScore(double score, std::function<void()> callback)
{
    // The query must open with "?", because postForUser adds the token with "&". A score of 250.5
    // gives the user's id, then "/scores?score=250.5&access_token=" and the token.
    postForUser("/scores?score=" + encode(fmt::format("{}", score)), [callback](const engine::HttpResponse&) {
        if (callback)
            callback();
    });
}

void RKFBV1::completeAchievement(const std::string& achievement, std::function<void(bool didComplete)> callback)
{
    postForUser("/achievements?achievement=" + encode(achievement), [callback](const engine::HttpResponse& response) {
        if (callback)
            callback(isAchievementCompleted(response));
    });
}

bool RKFBV1::didLogin() const
{
    // This is the stored flag, not isLoggedIn_, which starts false in each new client; the two can
    // differ until a session event sets both.
    return settings_.readBool(RKFBSession::kDidLoginKey);
}

void RKFBV1::postPhotoToUserAlbum(engine::Directory baseDir, const std::string& filename, FBV1Callback callback)
{
    const Json source{{"baseDir", photoDirectoryName(baseDir)}, {"filename", filename}, {"type", "image"}};
    dispatch({.path = "me/photos",
              .httpMethod = engine::HttpMethod::post,
              .params = {{"source", json::encode(source)}},
              .callback = std::move(callback),
              .processResponse = FBV1Answer::one});
}

void RKFBV1::dispatch(FBV1Request request)
{
    if (inFlight_) {
        queue_.push_front(std::move(request));
        return;
    }
    print("MAKING REQUEST OLD", describedRequest(request));
    // A login is let through while logged out; otherwise it would queue itself and ask for another
    // login without end.
    if (!isLoggedIn_ && request.type != FBV1Type::login) {
        // It runs after the login, which is the next to go out.
        queue_.push_front(std::move(request));
        login();
        return;
    }
    // The request is stored before it is sent, because responseEvent ignores an answer when
    // nothing is in flight. The parameter has been moved from, so the stored one is used from here
    // on.
    inFlight_ = std::move(request);
    // Emptied now and not when the request was queued, as the one before it may still have been
    // filling the buffer.
    if (inFlight_->cleanbuffer)
        buffer_ = Json::array();
    send(*inFlight_);
}

void RKFBV1::send(const FBV1Request& request)
{
    // The number is bound into the response handler. If request 5 has gone out when the answer to
    // request 4 arrives, 4 no longer equals sent_ and the answer is ignored.
    const int serial = ++sent_;
    const auto onSession =
        engine::whileAlive(*this, [this](const engine::SessionEvent& event) { sessionEvent(event); });
    const auto onResponse = [this, serial](FBV1Type type) {
        return engine::whileAlive(*this, [this, serial, type](const engine::SocialResponse& response) {
            responseEvent(type, serial, response);
        });
    };

    engine::SocialNetwork& network = engine_.social();
    switch (request.type) {
    case FBV1Type::login: return network.login(appId_, request.permission, onSession);
    case FBV1Type::logout: return network.logout(onSession);
    case FBV1Type::graph:
        return network.request(request.path, request.httpMethod.value_or(engine::HttpMethod::get), request.params,
                               onResponse(FBV1Type::graph));
    case FBV1Type::dialog: return network.showDialog(request.action, request.params, onResponse(FBV1Type::dialog));
    }
}

// The request stays in flight while its callback runs, so a request made by the callback is
// queued. Sent at once, it could empty the buffer that the callback is still reading by reference.
void RKFBV1::finish()
{
    print("FINISH currentRequest", buffer_);
    const FBV1Callback callback = inFlight_->callback;
    try {
        if (callback)
            callback(buffer_);
    } catch (...) {
        // The queue must go on past a callback that failed.
        inFlight_.reset();
        dispatchNext();
        throw;
    }
    inFlight_.reset();
    dispatchNext();
}

// Requests leave in the order they came: A and then B stand in the queue as B, A, and A is taken
// from the back. It is removed before dispatch, which may itself add to the queue.
void RKFBV1::dispatchNext()
{
    if (queue_.empty())
        return;
    FBV1Request next = std::move(queue_.back());
    queue_.pop_back();
    dispatch(std::move(next));
}

// The login state is updated before finish, so that the callback and the next request already see
// it. A login's callback gets the buffer whatever the phase, and must ask isLoggedIn to learn how
// it went.
void RKFBV1::sessionEvent(const engine::SessionEvent& event)
{
    // The token stays out of what is printed.
    print("FB LISTENER", {{"name", "fbconnect"}, {"type", "session"}, {"phase", sessionPhaseName(event.phase)}});
    if (event.phase == engine::SessionPhase::login) {
        isLoggedIn_ = true;
        accessToken_ = event.token;
        settings_.write(RKFBSession::kDidLoginKey, true);
    } else {
        // What waited for the session is dropped, and the next player's scores must not go to this one.
        isLoggedIn_ = false;
        userId_.clear();
        // If the queue were kept after a failed login, the next waiting request would start
        // another login, and so on after each failure.
        queue_.clear();
        settings_.write(RKFBSession::kDidLoginKey, false);
    }
    // A session event may come with no request in flight; then there is no callback to run and the
    // queue is simply set going.
    if (inFlight_)
        finish();
    else
        dispatchNext();
}

void RKFBV1::responseEvent(FBV1Type type, int serial, const engine::SocialResponse& response)
{
    const Json event{{"name", "fbconnect"},
                     {"type", type == FBV1Type::dialog ? "dialog" : "request"},
                     {"isError", response.isError},
                     {"response", response.text}};
    print("FB LISTENER", event);
    // An answer to a request that is no longer in flight belongs to nobody.
    if (!inFlight_ || serial != sent_)
        return;
    if (response.isError)
        return errorEvent(event);
    // These finish with the buffer as it stands; the response text is not parsed for them.
    if (type == FBV1Type::dialog || inFlight_->processResponse == FBV1Answer::none)
        return finish();
    answered(json::parse(response.text));
}

void RKFBV1::errorEvent(const Json& event)
{
    engine_.alerts.showAlert(
        "FB-Error", engine::url::maskAccessTokens(json::asString(json::field(event, "response")).value_or("")), {"OK"});
    // The one in flight is dropped without its callback; the module takes new requests at once.
    std::deque<FBV1Request> waiting = std::exchange(queue_, {});
    inFlight_.reset();
    for (auto request = waiting.rbegin(); request != waiting.rend(); ++request)
        if (request->callback)
            request->callback(event);
}

void RKFBV1::answered(Json answer)
{
    if (inFlight_->processResponse == FBV1Answer::one) {
        buffer_ = std::move(answer);
        return finish();
    }

    if (const Json& data = json::field(answer, "data"); data.is_array())
        gatherMatching(buffer_, data, inFlight_->filters);
    // The session goes along with every page, so an address outside the graph is never followed.
    const std::string graph = engine_.social().graphAddress();
    const auto next = json::stringAt(json::field(answer, "paging"), "next");
    // The empty address is tested separately because every string starts with an empty one.
    if (!next || graph.empty() || !next->starts_with(graph))
        return finish();
    // The next page reuses the request with its callback and filters. In-flight is cleared first,
    // or dispatch would queue the page behind the waiting requests; cleanbuffer is turned off, or
    // page two would erase page one.
    FBV1Request request = std::move(*inFlight_);
    inFlight_.reset();
    // What follows the graph address is the new path: the address plus "me/friends?after=x" leaves
    // "me/friends?after=x".
    request.path = next->substr(graph.size());
    request.cleanbuffer = false;
    dispatch(std::move(request));
}

void RKFBV1::withUser(std::function<void()> then)
{
    if (!userId_.empty())
        return then();
    // After an answer without a usable id, userId_ is still empty and the action is dropped.
    getUserInfo([this, then = std::move(then)](const Json&) {
        if (!userId_.empty())
            then();
    });
}

void RKFBV1::postForUser(const std::string& query, std::function<void(const engine::HttpResponse&)> answered)
{
    withUser([this, query, answered = std::move(answered)] {
        const std::string url =
            engine_.social().graphAddress() + encode(userId_) + query + "&access_token=" + encode(appToken_);
        // The post is tied to this object's lifetime and bypasses dispatch, so it neither waits
        // for a request in flight nor holds one up.
        engine_.http.request(lifetime(), {.url = url, .method = engine::HttpMethod::post}, answered);
    });
}

void RKFBV1::print(const std::string& title, const Json& value) const
{
    engine_.console.print(title + "\t" + engine::url::maskAccessTokens(json::encode(value)));
}

} // namespace rk
