#include "rkgamekit/services/social/RKFBSession.hpp"

#include "engine/Engine.hpp"
#include "engine/net/Url.hpp"
#include "rkgamekit/core/analytics/RKAnalytics.hpp"
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include <algorithm>

namespace rk {
namespace {

namespace json = engine::json;
using engine::Json;
using Handler = RKFBRequest::Handler;
using Type = RKFBRequest::Type;

constexpr const char* kTimeout = "timeoutTimer";

std::string withoutSecret(std::string text, const std::string& secret)
{
    if (!secret.empty())
        for (std::size_t at = 0; (at = text.find(secret, at)) != std::string::npos;)
            text.erase(at, secret.size());
    return text;
}

} // namespace

void gatherMatching(Json& gathered, const Json& data, const Json& filters)
{
    const auto matches = [&](const Json& element) {
        for (const auto& [name, wanted] : json::asObject(filters).items())
            if (json::field(element, name) != wanted)
                return false;
        return true;
    };

    if (!data.is_structured())
        return;
    if (gathered.type() != data.type())
        gathered = Json(data.type());
    for (const auto& [name, element] : data.items()) {
        if (matches(element) && data.is_array())
            gathered.push_back(element);
        else if (matches(element))
            gathered[name] = element;
    }
}

RKFBSession::RKFBSession(engine::Engine& engine, RKTimer& timer, RKSettingsFile& settings, RKAnalytics& analytics,
                         const RKFBConfig& config, SocialClientPolicy policy)
    : TimerControls(timer), engine_(engine), analytics_(analytics), policy_(std::move(policy)), settings_(settings),
      config_(config)
{}

void RKFBSession::login(RKFBCallback callback, Permissions permissions)
{
    send({.type = Type::login, .permissions = std::move(permissions), .callback = std::move(callback)});
}

void RKFBSession::logout(RKFBCallback callback)
{
    send({.type = Type::logout, .callback = std::move(callback)});
}

bool RKFBSession::didLogin() const
{
    return settings_.readBool(kDidLoginKey);
}

void RKFBSession::getPermissions(PermissionsOptions options)
{
    if (options.invalidateCache)
        permissionsByUser_.erase(options.userId);
    if (const auto known = permissionsByUser_.find(options.userId); known != permissionsByUser_.end()) {
        if (options.callback)
            options.callback(known->second);
        return;
    }

    const auto remember = [this, options](const std::optional<Json>& list) {
        if (list)
            permissionsByUser_[options.userId] = *list;
        if (options.callback)
            options.callback(list);
    };
    send({.path = engine::url::encode(options.userId) + "/permissions",
          .processResponse = Handler::paged,
          .queuePush = options.queuePush,
          .callback = givingData(remember)});
}

void RKFBSession::send(RKFBRequest request)
{
    const bool needsPermissions = request.type == Type::graph || request.type == Type::dialog;
    if (inFlight_) {
        queue_.insert(request.queuePush ? queue_.end() : queue_.begin(), std::move(request));
    } else if (!isLoggedIn_) {
        loginThenSend(policy_.basic, std::move(request));
    } else if (needsPermissions && !areGranted(request.permissions) && !request.requestedPermissions) {
        request.requestedPermissions = true;
        const Permissions needed = request.permissions;
        loginThenSend(needed, std::move(request));
    } else {
        launch(std::move(request));
    }
}

bool RKFBSession::areGranted(const Permissions& permissions) const
{
    return std::ranges::all_of(permissions, [this](const std::string& name) { return granted_.contains(name); });
}

void RKFBSession::forgetPlayer()
{
    accessToken_.clear();
    granted_.clear();
    permissionsByUser_.clear();
}

RKFBCallback RKFBSession::givingData(JsonCallback callback)
{
    return [callback = std::move(callback)](const RKFBAnswer& answer) {
        if (callback)
            callback(answer.isError ? std::nullopt : std::make_optional<Json>(json::field(answer.response, "data")));
    };
}

void RKFBSession::loginThenSend(Permissions permissions, RKFBRequest waiting)
{
    waiting.queuePush = true;
    const auto goOn = [this, waiting = std::move(waiting)](const RKFBAnswer& login) {
        if (login.isError)
            answer(waiting.callback, {.isError = true, .timedOut = login.timedOut});
        else
            send(waiting);
    };
    launch({.type = Type::login, .permissions = std::move(permissions), .callback = goOn});
}

void RKFBSession::launch(RKFBRequest request)
{
    inFlight_ = std::make_shared<RKFBRequest>(std::move(request));
    ask(inFlight_);
}

void RKFBSession::ask(const std::shared_ptr<RKFBRequest>& request)
{
    startTimer(kTimeout, config_.timeoutTime, [this] { complete({.isError = true, .timedOut = true}); });

    // An answer that comes after its time-out must not be taken for that of the next request.
    const auto isAwaited = [this, asked = std::weak_ptr(request)] { return inFlight_ && asked.lock() == inFlight_; };
    const auto onSession = engine::whileAlive(*this, [this, isAwaited](const engine::SessionEvent& event) {
        if (event.phase == engine::SessionPhase::login)
            sessionOpened(event.token, isAwaited());
        else
            sessionClosed(event.phase, isAwaited());
    });
    const auto onResponse = engine::whileAlive(*this, [this, isAwaited](const engine::SocialResponse& response) {
        if (isAwaited())
            responded(response);
    });

    engine::SocialNetwork& network = engine_.social();
    switch (request->type) {
    case Type::login: return network.login(config_.appId, request->permissions, onSession);
    case Type::logout: return network.logout(onSession);
    case Type::graph: return network.request(request->path, request->httpMethod, request->params, onResponse);
    case Type::dialog: return network.showDialog(request->path, request->params, onResponse);
    }
}

void RKFBSession::complete(const RKFBAnswer& result)
{
    stopTimer(kTimeout);
    const RKFBCallback callback = std::move(inFlight_->callback);
    if (!policy_.dispatchesBeforeCallback)
        answer(callback, result);
    inFlight_.reset();

    if (!queue_.empty()) {
        RKFBRequest next = std::move(queue_.back());
        queue_.pop_back();
        send(std::move(next));
    }
    if (policy_.dispatchesBeforeCallback)
        answer(callback, result);
}

void RKFBSession::answer(const RKFBCallback& callback, const RKFBAnswer& result)
{
    try {
        if (callback)
            callback(result);
    } catch (const std::exception& error) {
        engine_.console.print("Failed on request callback\t" + withoutSecret(error.what(), accessToken_));
    }
}

void RKFBSession::sessionOpened(const std::string& token, bool isAwaited)
{
    isLoggedIn_ = true;
    accessToken_ = token;
    settings_.write(kDidLoginKey, true);

    // A login is answered only once it is known what the player has granted.
    const RKFBCallback loginCallback = isAwaited ? std::exchange(inFlight_->callback, {}) : RKFBCallback();
    const auto granted = [this, loginCallback](const std::optional<Json>& list) {
        const Json records = list.value_or(Json());
        noteGranted(records);
        answer(loginCallback, {.isError = !list, .response = records});
    };
    getPermissions({.invalidateCache = true, .queuePush = true, .callback = granted});
    if (isAwaited)
        complete({});
}

void RKFBSession::noteGranted(const Json& permissions)
{
    granted_.clear();
    if (policy_.granted == SocialClientPolicy::GrantedForm::firstEntryKeys) {
        const Json& list = json::asList(permissions);
        if (!list.empty())
            for (const auto& [name, value] : json::asObject(list.front()).items())
                granted_.insert(name);
        return;
    }
    for (const Json& record : json::asList(permissions))
        if (json::stringAt(record, "status") == "granted")
            granted_.insert(json::stringAt(record, "permission").value_or(""));
}

void RKFBSession::sessionClosed(engine::SessionPhase phase, bool isAwaited)
{
    isLoggedIn_ = false;
    forgetPlayer();
    const std::shared_ptr<RKFBRequest> cutShort = inFlight_;
    for (const RKFBRequest& waiting : std::exchange(queue_, {}))
        answer(waiting.callback, {.isError = true});
    settings_.write(kDidLoginKey, false);

    if (cutShort)
        complete({.isError = !isAwaited || cutShort->type != Type::logout, .phase = phase});
}

void RKFBSession::responded(const engine::SocialResponse& response)
{
    if (response.isError) {
        analytics_.sendErrorHit("FB-Error: " + withoutSecret(response.text, accessToken_));
        return complete({.isError = true, .response = response.text});
    }

    switch (inFlight_->processResponse) {
    case Handler::text: return complete({.response = response.text});
    case Handler::json: return complete({.response = json::parse(response.text)});
    case Handler::paged: return pageCame(json::asObject(json::parse(response.text)));
    case Handler::post:
        if (response.text.find("success?post_id") == std::string::npos)
            return complete({.isError = true, .response = "User cancelled"});
        return complete({.response = json::parse(response.text)});
    }
}

void RKFBSession::pageCame(Json page)
{
    gatherMatching(inFlight_->gathered, json::field(page, "data"), inFlight_->filters);

    // The session goes along with every request, so an address outside the graph is never followed.
    const std::string graph = engine_.social().graphAddress();
    const auto next = json::stringAt(json::field(page, "paging"), "next");
    if (next && !graph.empty() && next->starts_with(graph)) {
        inFlight_->path = next->substr(graph.size()) + "&";
        return ask(inFlight_);
    }

    page["data"] = inFlight_->gathered.is_null() ? Json::array() : std::move(inFlight_->gathered);
    complete({.response = std::move(page)});
}

} // namespace rk
