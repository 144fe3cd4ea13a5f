/*
 * Gathers what the engine and the game's analytics report into one JSON array, in the order it
 * happens. The constructor connects to the engine's signals and registers a `Tracker` as a native
 * module; both routes end in `add`, which stamps the entry, and `take` hands the array over and
 * starts a new one.
 */
#include "drive/EventLog.hpp"

#include "engine/Engine.hpp"
#include "engine/net/AccessTokens.hpp"
#include "rkgamekit/core/analytics/AnalyticsModules.hpp"

#include <cmath>
#include <memory>
#include <utility>

namespace drive {

using engine::Json;

// The engine shares ownership of this object, but it only refers to the log, which must therefore
// be alive whenever the tracker is called.
class EventLog::Tracker : public rk::AnalyticsTracker {
public:
    explicit Tracker(EventLog& log) : log_(log) {}

    // Logs nothing by itself. The name is kept for the view hits that follow, so two hits in a row
    // repeat it.
    void setScreenName(const std::string& name) override { screenName_ = name; }
    void sendViewHit() override { log_.add("screen", {{"name", screenName_}}); }

    void sendEventHit(const rk::EventHit& hit) override
    {
        // A label or value that is not set is written as null, so the keys are there in every hit.
        log_.add("hit", {{"category", hit.category},
                         {"action", hit.action},
                         {"label", hit.label ? Json(*hit.label) : Json()},
                         {"value", hit.value ? Json(*hit.value) : Json()}});
    }

private:
    EventLog& log_;
    std::string screenName_;
};

EventLog::EventLog(engine::Engine& engine) : engine_(engine)
{
    engine.console.printed.connect(*this, [this](std::string_view text) { add("console", {{"text", text}}); });
    engine.errors.unhandledError.connect(*this, [this](std::string_view text) { add("error", {{"text", text}}); });
    engine.audio.began().connect(*this, [this](std::string_view file) { add("sound", {{"file", file}}); });
    engine.urls.opened.connect(*this, [this](std::string_view url) { add("open", {{"url", url}}); });
    engine.http.sent.connect(*this, [this](const engine::HttpRequest& request) {
        // The log is read by other programs and kept in files: a token in an address stays out of it.
        add("http", {{"method", nameOf(request.method)}, {"url", engine::url::maskAccessTokens(request.url)}});
    });
    engine.nativeModules.add(Tracker::kName, std::make_shared<Tracker>(*this));
}

Json EventLog::take()
{
    // The replacement is an explicit empty array, so a second "log" with nothing in between
    // answers [] and not null.
    return std::exchange(entries_, Json::array());
}

void EventLog::add(std::string_view kind, Json fields)
{
    // `fields` must be an object; a "time" or "kind" of its own would be overwritten here.
    fields["time"] = std::llround(engine_.clock.now());
    fields["kind"] = kind;
    entries_.push_back(std::move(fields));
}

} // namespace drive
