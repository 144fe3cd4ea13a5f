/*
 * A debug log prints and stops there; otherwise a call makes one attempt at the log behind, and a
 * second one if that throws.
 */
#include "rkgamekit/old/GuardedEventLog.hpp"

#include "rkgamekit/core/debug/PrintTable.hpp"

#include <exception>

namespace rk {

void GuardedEventLog::logEvent(const std::string& name, const EventParameters& parameters)
{
    if (debug_) {
        console_.print(name);
        engine::Json shown = engine::Json::object();
        for (const auto& [key, value] : parameters)
            shown[key] = value;
        printTable(console_, shown);
        return;
    }
    try {
        service_.logEvent(name, parameters);
    } catch (const std::exception&) {
        try {
            // This goes to the service itself, since calling this method again would recurse for
            // as long as the log fails.
            service_.logEvent("analyticsError", {{"event", name}});
        } catch (const std::exception&) {
            // Reporting the report's failure would never end.
        }
    }
}

} // namespace rk
