/*
 * Gives each call with a listener a fixed answer, bound to it here and run by a timer of zero
 * delay. The caller thus finishes its own work before the answer arrives.
 */
#include "engine/native/SocialNetwork.hpp"

#include "engine/time/Timers.hpp"

namespace engine {

void NoSocialNetwork::login(const std::string&, const std::vector<std::string>&, SessionListener listener)
{
    later(std::bind_front(std::move(listener), SessionEvent{SessionPhase::loginFailed}));
}

void NoSocialNetwork::logout(SessionListener listener)
{
    // Unlike the other calls this one reports success, since without a session the player is
    // already logged out.
    later(std::bind_front(std::move(listener), SessionEvent{SessionPhase::logout}));
}

void NoSocialNetwork::request(const std::string&, HttpMethod, const SocialParams&, ResponseListener listener)
{
    later(std::bind_front(std::move(listener), SocialResponse{.isError = true}));
}

void NoSocialNetwork::showDialog(const std::string&, const SocialParams&, ResponseListener listener)
{
    later(std::bind_front(std::move(listener), SocialResponse{.isError = true}));
}

void NoSocialNetwork::later(std::function<void()> answer)
{
    timers_.performWithDelay({}, 0, std::move(answer));
}

} // namespace engine
