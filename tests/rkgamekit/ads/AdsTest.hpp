// A library whose ads document, and every ad server, is a server on this machine.
#pragma once

#include "rkgamekit/ads/natives/NativeAdModule.hpp"
#include "support/LibraryTest.hpp"
#include "support/server/LoopbackServer.hpp"

#include <fmt/format.h>

#include <map>

namespace test {

/// A native module that writes down its calls, as "showBanner(0, 430, phone)", and keeps its callbacks by name.
class RecordingAdModule : public rk::NativeAdModule {
public:
    // The list is held by reference and shared by the modules of a test, so it must outlive them;
    // it gives the order of calls across modules.
    RecordingAdModule(std::string name, std::vector<std::string>& asked) : name_(std::move(name)), asked_(asked) {}

    std::vector<std::string> calls;
    std::map<std::string, Callback> callbacks;
    // Set when the code under test registers it. show() calls it unchecked, so a module with an
    // outcome needs it before a banner or interstitial is asked for.
    LoadedCallback loaded;
    // Both incentivized registrations below write here, so the later one wins.
    ResultCallback reward;
    /// What each show is answered with at once; without it there is no answer.
    std::optional<bool> outcome;
    bool hasOffer = false;

    void init(const rk::AdArguments& arguments) override { note("init", arguments); }
    void registerAdsLoadedCallback(LoadedCallback callback) override { loaded = callback; }
    void registerDidClickCallback(Callback callback) override { callbacks["click"] = callback; }
    void registerDidCloseCallback(Callback callback) override { callbacks["close"] = callback; }
    void registerWillBlockUICallback(Callback callback) override { callbacks["block"] = callback; }
    void registerFakeSuspend(Callback callback) override { callbacks["suspend"] = callback; }
    void registerMoreGamesClosedListener(Callback callback) override { callbacks["moreGames"] = callback; }
    void registerIncentivizedClosedCallback(ResultCallback callback) override { reward = callback; }
    void registerIncentivizedVideoCallback(ResultCallback callback) override { reward = callback; }
    void registerVideoCallbacks(Callback started, Callback stopped) override
    {
        callbacks["start"] = started;
        callbacks["stop"] = stopped;
    }

    void showBanner(const rk::AdArguments& arguments) override { show("showBanner", arguments, rk::AdKind::banner); }
    void hideBanner() override { note("hideBanner"); }
    void showInterstitial(const std::optional<std::string>& placement) override
    {
        show("showInterstitial", {placement.value_or("")}, rk::AdKind::interstitial);
    }
    void cacheInterstitial(const std::optional<std::string>& placement) override
    {
        note("cache", {placement.value_or("")});
    }
    bool hasOfferAvailable() override { return hasOffer; }
    // The callback passed here is dropped and show() gets no kind, so an outcome never answers a
    // video; a test answers through reward. An unset close is written as false.
    void showIncentivizedInterstitial(ResultCallback, std::optional<bool> close) override
    {
        show("showVideo", {close == true});
    }
    void showMoreGames() override { show("showMoreGames"); }

private:
    // Writes an unset argument as nil, so init with "b" and an unset value becomes init(b, nil).
    void note(const char* call, const rk::AdArguments& arguments = {})
    {
        std::vector<std::string> words;
        for (const rk::AdArgument& argument : arguments)
            words.push_back(std::visit(
                []<class T>(const T& value) -> std::string {
                    if constexpr (std::is_same_v<T, std::monostate>)
                        return "nil";
                    else
                        return fmt::format("{}", value);
                },
                argument));
        calls.push_back(fmt::format("{}({})", call, fmt::join(words, ", ")));
    }

    // The call and the name are written down before the answer goes out, because the answer may
    // make the library ask the next network from within this call, and asked_ must still read in
    // order. Calls without a kind get no answer.
    void show(const char* call, const rk::AdArguments& arguments = {}, std::optional<rk::AdKind> kind = {})
    {
        note(call, arguments);
        asked_.push_back(name_);
        if (outcome && kind)
            loaded(*outcome, kind);
    }

    std::string name_;
    std::vector<std::string>& asked_;
};

class AdsTest : public LibraryTest {
protected:
    AdsTest()
    {
        libraryConfig.ads = {.url = {.android = server.url("/ads.json")}, .noAdsCredit = "kCreditNoAds"};
        for (const char* host :
             {"inmobiHost", "inneractiveHost", "tapitHost", "admobHost", "hereweadHost", "madvertiseHost"})
            config.settings.set(host, server.url());
        config.settings.set("makerSiteUrl", "https://maker.example/");
    }

    rk::RKAds& ads() { return lib().ads; }

    /// Starts the library on that document, in which "$" stands for the server's address.
    void load(std::string document)
    {
        // Searches from the start after each replacement, which ends only because the server's
        // address holds no dollar sign itself.
        for (std::size_t at; (at = document.find('$')) != std::string::npos;)
            document.replace(at, 1, server.url());
        server.answer("/ads.json", {.body = document});
        // Connected before the library starts, so that an address opened during the start is kept
        // too.
        engine().urls.opened.connect(engine::Lifetime(), [this](std::string_view url) { opened.emplace_back(url); });
        lib();
        waitForNetwork();
    }

    // AdX is registered as RKNAdX. The local pointer ends with the call, so the returned reference
    // is good only while the engine keeps the module.
    RecordingAdModule& native(const std::string& name, std::optional<bool> outcome = std::nullopt)
    {
        const auto module = std::make_shared<RecordingAdModule>(name, asked);
        module->outcome = outcome;
        engine().nativeModules.add("RKN" + name, module);
        return *module;
    }

    /// Counts the posts of a name.
    const int& count(rk::Notification<> name)
    {
        // A map keeps its elements in place when others are added, so the listener and the caller
        // can both hold this reference. Asking twice for one name would add a second listener and
        // count each post double.
        int& posts = counts_[std::string(name.name)];
        lib().notifications.registerListener(name, engine().stage, [&posts] { ++posts; });
        return posts;
    }

    /// Lets deferred calls run, and the requests that they make finish.
    void settle()
    {
        // A finished request may defer a call that makes another request, so one round is not
        // enough; three follow such a chain for three links.
        for (int round = 0; round < 3; ++round) {
            wait(50);
            waitForNetwork();
        }
    }

    bool isCovered() { return engine().stage.panels.numChildren() > 0; }

    static constexpr engine::Point kCloseButton{298, 22};

    LoopbackServer server;
    /// The native modules that were asked to show something, in order.
    std::vector<std::string> asked;
    std::vector<std::string> opened;

private:
    std::map<std::string, int> counts_;
};

} // namespace test
