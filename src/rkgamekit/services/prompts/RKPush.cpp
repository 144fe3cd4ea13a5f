#include "rkgamekit/services/prompts/RKPush.hpp"

#include "engine/base/Strings.hpp"
#include "engine/net/Url.hpp"

#include <cctype>
#include <regex>

namespace rk {
namespace {

constexpr const char* kTokensPath = "/api/device_tokens/";
constexpr int kViewButton = 2;
/// The platforms deliver no longer notification. The pattern's matcher recurses once a character, and a text some
/// thousands of characters longer would overflow the stack, so no more of a text is matched.
constexpr std::size_t kLongestPushText = 4096;

} // namespace

RKPush::RKPush(RKPushServices services, RKPushConfig config) : services_(services), config_(std::move(config))
{
    init();
}

void RKPush::init()
{
    registrationListener_ =
        services_.runtime.custom<engine::RemoteRegistrationEvent>().subscribe([this](const auto& event) {
            if (event.token)
                registerDevice(*event.token);
        });
    notificationListener_ = services_.runtime.custom<engine::RemoteNotificationEvent>().subscribe(
        [this](const engine::RemoteNotificationEvent& event) { receivedNotification(event); });
}

void RKPush::registerDevice(const std::string& token)
{
    const engine::BuildSettings& settings = services_.settings;
    const std::string key = settings.get(config_.appKeyKey);
    const std::string secret = settings.get(config_.appSecretKey);
    // The token is the device's, and goes into the path encoded; the key and secret go nowhere but the header.
    const std::string url = settings.address(config_.hostKey, kTokensPath + engine::url::encode(token));
    if (token.empty() || url.empty() || key.empty() || secret.empty())
        return;
    services_.http.request(lifetime(), {.url = url,
                                        .method = engine::HttpMethod::put,
                                        .headers = {{"Authorization", "Basic " + engine::base64(key + ":" + secret)}}});
}

void RKPush::receivedNotification(const engine::RemoteNotificationEvent& event)
{
    if (event.applicationState != "active") {
        openLink(event.alert);
        return;
    }
    services_.alerts.showAlert("Push Alert", event.alert, {"Close", "View"},
                               engine::whileAlive(*this, [this, text = event.alert](int button) {
                                   if (button == kViewButton)
                                       openLink(text);
                               }));
}

std::string RKPush::linkOf(const std::string& text) const
{
    if (const auto start = text.find("http://"); start != std::string::npos)
        return text.substr(start, text.find_first_of(" \t\r\n", start) - start);

    // Without a base the pattern's words are no address.
    const std::string base = services_.settings.get(config_.linkBaseURLKey);
    std::smatch match;
    const std::regex pattern(config_.linkRegex, std::regex::ECMAScript | std::regex::icase);
    const std::string head = text.substr(0, kLongestPushText);
    if (base.empty() || !std::regex_search(head, match, pattern) || match.size() < 2)
        return "";
    std::string tail = engine::lowerCase(match[1].str());
    for (char& letter : tail)
        if (std::isspace(static_cast<unsigned char>(letter)))
            letter = '-';
    return base + tail;
}

void RKPush::openLink(const std::string& text) const
{
    if (const std::string link = linkOf(text); !link.empty())
        services_.urls.open(link);
}

} // namespace rk
