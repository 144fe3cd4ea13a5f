#include "drive/EventLog.hpp"

#include "engine/Engine.hpp"

#include <cmath>
#include <utility>

namespace drive {

using engine::Json;

EventLog::EventLog(engine::Engine& engine) : engine_(engine)
{
    engine.console.printed.connect(*this, [this](std::string_view text) { add("console", {{"text", text}}); });
    engine.errors.unhandledError.connect(*this, [this](std::string_view text) { add("error", {{"text", text}}); });
    engine.urls.opened.connect(*this, [this](std::string_view url) { add("open", {{"url", url}}); });
}

Json EventLog::take()
{
    return std::exchange(entries_, Json::array());
}

void EventLog::add(std::string_view kind, Json fields)
{
    fields["time"] = std::llround(engine_.clock.now());
    fields["kind"] = kind;
    entries_.push_back(std::move(fields));
}

} // namespace drive
