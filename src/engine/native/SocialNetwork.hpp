// The platform's way to the social network: sessions, graph requests and dialogs. Each call answers its listener once,
// in a later frame. An app shell offers its own under `kModuleName`; a desktop has none.
#pragma once

#include "engine/native/NativeModules.hpp"
#include "engine/net/HttpMessage.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Timers;

enum class SessionPhase { login, logout, loginFailed, loginCancelled };

struct SessionEvent {
    SessionPhase phase = SessionPhase::loginFailed;
    /// Comes with a login. A secret: it is never printed or stored.
    std::string token;
};

struct SocialResponse {
    bool isError = false;
    std::string text;
};

using SocialParams = std::map<std::string, std::string>;

class SocialNetwork : public NativeModule {
public:
    static constexpr const char* kModuleName = "social";

    /// May be called again later, when the session ends by itself.
    using SessionListener = std::function<void(const SessionEvent&)>;
    using ResponseListener = std::function<void(const SocialResponse&)>;

    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       SessionListener listener) = 0;
    virtual void logout(SessionListener listener) = 0;
    /// `path` is relative to the graph's address, and carries its own query.
    virtual void request(const std::string& path, HttpMethod method, const SocialParams& params,
                         ResponseListener listener) = 0;
    virtual void showDialog(const std::string& action, const SocialParams& params, ResponseListener listener) = 0;
    /// Tells the network that the app has been launched.
    virtual void publishInstall(const std::string& appId) = 0;

    /// What the graph's own addresses begin with, up to and including the slash.
    virtual std::string graphAddress() const = 0;
};

/// Stands in where there is no network: every login fails, so that nothing waits for one.
class NoSocialNetwork final : public SocialNetwork {
public:
    explicit NoSocialNetwork(Timers& timers) : timers_(timers) {}

    void login(const std::string&, const std::vector<std::string>&, SessionListener listener) override;
    void logout(SessionListener listener) override;
    void request(const std::string&, HttpMethod, const SocialParams&, ResponseListener listener) override;
    void showDialog(const std::string&, const SocialParams&, ResponseListener listener) override;
    void publishInstall(const std::string&) override {}
    std::string graphAddress() const override { return {}; }

private:
    void later(std::function<void()> answer);

    Timers& timers_;
};

} // namespace engine
