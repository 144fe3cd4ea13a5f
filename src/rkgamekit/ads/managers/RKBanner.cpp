/*
 * Runs the life of a banner, from choosing a network through its answer to hiding and cycling.
 * showBanner() sets request_ and asks either a native network, which draws for itself, or a web
 * adapter, whose page adapterAnswered() puts in the popup. Answers and the timeout meet in
 * answered(), which leads to succeeded() or failed(), and a failure may go on to backfill(). While
 * request_ is set no other network is asked: a further show is kept in queued_, and a hide only
 * marks the request as cancelled.
 */
#include "rkgamekit/ads/managers/RKBanner.hpp"

#include "engine/Engine.hpp"
#include "rkgamekit/core/analytics/RKNativeInfo.hpp"

#include <nlohmann/json.hpp>

namespace rk {
namespace {

constexpr double kAnswerTimeout = 15'000;
constexpr const char* kDummyBanner = "dummyBanner";

} // namespace

RKBanner::RKBanner(const AdServices& services)
    : services_(services), popup_(services, "webview.html"), userAgent_(services.nativeInfo.getUserAgent())
{}

void RKBanner::addNetwork(const AdNetworkEntry& entry)
{
    if (isDebug_)
        return services_.print("RKBanner :: Warning :: Banner in Debug Mode, will "
                               "load only Dummy Module");
    if (!entry.isEnabled())
        return;

    // A name may have a module in both roles; the native one is then used and the adapter is left
    // without init.
    const Network network{.native = loadAdNetwork<BannerNetwork>(services_, entry.name(), AdRole::banner),
                          .adapter = loadAdNetwork<WebBannerAdapter>(services_, entry.name(), AdRole::webBanner),
                          .weight = entry.weight("bannerWeight"),
                          .backfillPriority = entry.number("bannerBackfillPriority", 1)};
    if (network.native) {
        network.native->init(entry.networkParams(), {});
    } else if (network.adapter) {
        // This comes before init, so that getPlatform() already has a value when the adapter sets
        // itself up.
        listenToAdapters();
        network.adapter->init(entry.networkParams(), {});
    } else {
        return services_.print("Warning :: RKAds :: Couldnt find module for network \t" + entry.name());
    }
    networks_[entry.name()] = network;
}

void RKBanner::showBanner(std::optional<std::string> networkName)
{
    // The draw happens before the wait, so a queued show keeps the network drawn now. A later show
    // replaces the queued one.
    if (!networkName)
        networkName = weightedPick();
    if (request_) {
        queued_ = std::move(networkName);
        return;
    }

    current_ = isDebug_ ? kDummyBanner : networkName;
    const auto entry = networks_.find(current_.value_or(""));
    if (entry == networks_.end())
        return services_.print("RKAds :: Warning : Trying to display banner from "
                               "unavailable network or no network enabled");

    const auto& [name, network] = *entry;
    // The request is stored before the network is asked, since a network may answer inside that
    // call and isAsked() must then recognise it. The timeout counts as a failed answer, so a
    // silent network is handled like one that refuses.
    request_ =
        Request{.network = name,
                .timeout = services_.later(*this, kAnswerTimeout, [this, name = name] { answered(false, name); })};
    if (network.adapter) {
        network.adapter->requestAd();
    } else {
        showing_ = network.native;
        showing_->showBanner(position_, anchor_, engine::whileAlive(*this, std::bind_front(&RKBanner::answered, this)));
    }
}

void RKBanner::hideBanner()
{
    // The request is kept, not dropped: its network may still answer, and until it does or times
    // out a new show has to queue.
    if (request_)
        request_->isCanceled = true;
    if (cycleTimer_)
        cycleTimer_->cancel();
    queued_.reset();

    popup_.close();
    // The pointer is cleared before the call, so a second hide finds nothing left to do.
    if (BannerNetwork* network = std::exchange(showing_, nullptr))
        network->hideBanner();
}

void RKBanner::setConfiguration(const engine::Json& settings)
{
    // In seconds. With 0 or less, succeeded() starts no cycle and the banner stays until it is
    // hidden.
    cyclingPeriod_ = engine::json::numberAt(settings, "cyclingPeriod").value_or(kDefaultCyclingPeriod);
}

void RKBanner::setDebugMode(bool isDebug)
{
    isDebug_ = isDebug;
    if (isDebug) {
        auto* dummy = loadAdNetwork<BannerNetwork>(services_, kDummyBanner, AdRole::banner);
        dummy->init({}, {});
        networks_[kDummyBanner] = {.native = dummy, .weight = 100};
    }
}

std::optional<std::string> RKBanner::weightedPick() const
{
    AdCandidates candidates;
    for (const auto& [name, network] : networks_)
        candidates.emplace_back(name, network.weight);
    return pickByWeight(services_.engine.random, candidates);
}

void RKBanner::answered(bool success, const std::string& network)
{
    // An answer from a network other than the awaited one leaves the timeout running.
    if (isAsked(network))
        request_->timeout->cancel();

    // A network may fail inside the call that asked it, which must not come back into the manager.
    if (success)
        succeeded(network);
    else
        services_.later(*this, 1, [this, network] { failed(network); });
}

void RKBanner::succeeded(const std::string& network)
{
    // Any success ends the backfill chain, so after the next failure all the other networks are
    // open to choice again.
    backfilled_.clear();
    if (!isAsked(network))
        return services_.print("RKBanner :: Warning :: Somehow reached an "
                               "unreachable state (late response)");

    // The banner came after it was hidden, so it is taken down. For show a, hide, show b: b waits
    // in queued_, and once a answers, a is hidden and b is asked. The copy is needed because
    // hideBanner() empties queued_.
    if (std::exchange(request_, std::nullopt)->isCanceled) {
        const auto next = queued_;
        hideBanner();
        if (next)
            showBanner(next);
    } else if (cyclingPeriod_ > 0) {
        if (cycleTimer_)
            cycleTimer_->cancel();
        // The period is in seconds and the timer in milliseconds, so 30 becomes 30000. The show
        // without a name draws by weight again.
        cycleTimer_ = services_.later(*this, cyclingPeriod_ * 1000, [this] {
            hideBanner();
            showBanner();
        });
    }
}

void RKBanner::failed(const std::string& network)
{
    // Both are taken before the clean-up, which cancels the one and drops the other.
    const std::optional<Request> request = isAsked(network) ? std::exchange(request_, std::nullopt) : std::nullopt;
    const auto next = queued_;
    hideBanner();

    if (!request)
        return;
    request->timeout->cancel();
    // A waiting show goes before any backfill, and a cancelled request with nothing waiting ends
    // here.
    if (next)
        showBanner(next);
    else if (!request->isCanceled)
        backfill();
}

void RKBanner::backfill()
{
    // The network that just failed and those already tried as backfill are left out. Each round
    // adds a name to backfilled_, so a run of failures ends once no candidate is left, and the set
    // is then emptied for the next run.
    AdCandidates candidates;
    for (const auto& [name, network] : networks_)
        if (name != current_ && !backfilled_.contains(name))
            candidates.emplace_back(name, network.backfillPriority);

    const auto choice = pickByPriority(candidates);
    if (!choice)
        return backfilled_.clear();
    // The name goes in before the show, because a network that succeeds at once clears the set
    // inside that call.
    backfilled_.insert(*choice);
    showBanner(choice);
}

void RKBanner::listenToAdapters()
{
    // Until an adapter is registered, nobody has been asked for such an answer, and a stray one must not end a native
    // network's request.
    if (platform_)
        return;
    // A set platform_ also marks the signal as connected, so a second adapter does not connect it
    // twice.
    platform_ = services_.platform.android ? WebBannerPlatform::PLATFORM_ANDROID : WebBannerPlatform::PLATFORM_IOS;
    services_.engine.runtime.custom<WebBannerResponse>().connect(*this,
                                                                 std::bind_front(&RKBanner::adapterAnswered, this));
}

void RKBanner::adapterAnswered(const WebBannerResponse& response)
{
    // This must be read before answered(), which drops request_ on success. A late or cancelled
    // answer is still passed on, but its page is not shown.
    const bool isWanted = isAsked(response.source) && !request_->isCanceled;
    answered(response.available, response.source);
    if (!response.available || !isWanted)
        return;

    const engine::Point corner = anchor_.topLeftOf(position_, kBannerSize);
    popup_.show(bannerPage(services_, response),
                {.frame = {corner.x, corner.y, corner.x + kBannerSize.width, corner.y + kBannerSize.height}});
}

} // namespace rk
