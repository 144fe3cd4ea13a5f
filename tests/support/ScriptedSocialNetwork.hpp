// A social network that answers as a test tells it to, one frame after it is asked, and writes down what it was asked.
#pragma once

#include "engine/Engine.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace test {

// Requests and dialogs meet in respond(), and every answer leaves through later(), so listeners
// are called from a timer. Outcomes, answers and the delay are read when the call is made; a
// change after that affects only the next call.
class ScriptedSocialNetwork : public engine::SocialNetwork {
public:
    static constexpr const char* kGraph = "https://graph.example/";

    static ScriptedSocialNetwork& installIn(engine::Engine& engine)
    {
        const auto network = std::make_shared<ScriptedSocialNetwork>(engine.timers);
        engine.nativeModules.add(kModuleName, network);
        // The local pointer ends here, so the reference is good only as long as the engine's
        // modules hold the network.
        return *network;
    }

    explicit ScriptedSocialNetwork(engine::Timers& timers) : timers_(timers) {}

    engine::SessionPhase loginOutcome = engine::SessionPhase::login;
    std::string token = "s3cret";
    /// The permissions that the player will not grant.
    std::set<std::string> refused;
    /// By path or dialog name. Anything else is answered with an error.
    std::map<std::string, std::string> answers;
    double delay = 0;

    std::vector<std::string> calls;
    engine::SocialParams lastParams;

    void login(const std::string&, const std::vector<std::string>& permissions, SessionListener listener) override
    {
        calls.push_back(fmt::format("login {}", fmt::join(permissions, ",")));
        // The list grows over several logins until a logout, and a permission asked for twice is
        // listed twice. Asking for "a" and "b" with "b" refused adds "a" as granted and "b" as
        // declined.
        for (const std::string& name : permissions)
            permissions_.push_back({{"permission", name}, {"status", refused.contains(name) ? "declined" : "granted"}});
        // Replaces any answer that a test had set for this path, whatever the login's outcome is.
        answers["me/permissions"] = engine::Json{{"data", permissions_}}.dump();
        later(listener, engine::SessionEvent{loginOutcome, token});
    }

    void logout(SessionListener listener) override
    {
        calls.emplace_back("logout");
        // Clearing keeps the value an array, so the next login can append to it.
        permissions_.clear();
        later(listener, engine::SessionEvent{engine::SessionPhase::logout});
    }

    void request(const std::string& path, engine::HttpMethod method, const engine::SocialParams& params,
                 ResponseListener listener) override
    {
        respond(nameOf(method), path, params, listener);
    }

    void showDialog(const std::string& action, const engine::SocialParams& params, ResponseListener listener) override
    {
        respond("dialog", action, params, listener);
    }

    void publishInstall(const std::string&) override {}
    std::string graphAddress() const override { return kGraph; }

private:
    void respond(std::string_view kind, const std::string& path, const engine::SocialParams& params,
                 const ResponseListener& listener)
    {
        calls.push_back(fmt::format("{} {}", kind, path));
        lastParams = params;
        // The method is no part of the key: a GET and a POST to one path get the same answer and
        // differ only in calls. The lookup comes first because indexing the map with an unknown
        // path would add an empty entry, which would then count as known.
        const bool isKnown = answers.contains(path);
        later(listener, engine::SocialResponse{!isKnown, isKnown ? answers[path] : "no such thing as " + path});
    }

    template <class Listener, class Event>
    void later(const Listener& listener, const Event& event)
    {
        // Listener and event are captured by value, since the caller's arguments are gone when the
        // timer fires.
        timers_.performWithDelay({}, delay, [=] { listener(event); });
    }

    engine::Timers& timers_;
    engine::Json permissions_ = engine::Json::array();
};

} // namespace test
