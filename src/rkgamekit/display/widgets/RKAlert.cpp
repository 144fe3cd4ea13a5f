/*
 * Decides whether a native alert may be shown, from two sources: the registrations of this run,
 * held in memory, and a row per title in the database, which outlasts it. Registering fills both,
 * and displayAlert needs both before it shows anything. It checks the limits first, then writes
 * the new counts, then shows the alert. Times are whole seconds of the wall clock.
 */
#include "rkgamekit/display/widgets/RKAlert.hpp"

#include "engine/base/Error.hpp"
#include "engine/time/Date.hpp"

#include <cmath>

namespace rk {
namespace {

/// A century of minutes: longer waits are no wait that a run of the app could see, and would overrun the calendar.
constexpr double kLongestAlertInterval = 100 * 366 * 24 * 60;

} // namespace

RKAlert::RKAlert(RKAlertServices services) : services_(services)
{
    services_.db.run("CREATE TABLE IF NOT EXISTS alerts (title TEXT PRIMARY KEY, timesDisplayed INT, "
                     "dontShowBefore INT, lastDisplayed INT)");
}

std::int64_t RKAlert::now() const
{
    return static_cast<std::int64_t>(std::floor(services_.clock.wallTime()));
}

std::int64_t RKAlert::minutesFromNow(double minutes) const
{
    // The whole minutes go on the calendar, which counts a change of the clocks in between; what is left of a minute
    // goes on as seconds.
    engine::Date date = engine::localDate(static_cast<double>(now()));
    // 1.5 minutes adds 1 to the minutes and 30 to the seconds; -1.5 takes the same amounts away.
    // The cast to int relies on the limit that addTimeControledAlert checks, about 52.7 million
    // minutes.
    const double wholeMinutes = std::trunc(minutes);
    date.min += static_cast<int>(wholeMinutes);
    date.sec += static_cast<int>(std::lround((minutes - wholeMinutes) * 60));
    return static_cast<std::int64_t>(engine::localTime(date));
}

void RKAlert::insert(const std::string& title, double dontShowBefore)
{
    // The title is the primary key, so for a known title the insert is ignored, and the counts and
    // waiting time of earlier runs stay as they are.
    services_.db.run("INSERT OR IGNORE INTO alerts (title, timesDisplayed, dontShowBefore, lastDisplayed) "
                     "VALUES (?, 0, ?, ?)",
                     {title, static_cast<std::int64_t>(dontShowBefore), now()});
}

void RKAlert::addAlert(const std::string& title, std::string message, std::vector<std::string> buttons,
                       engine::Alerts::Listener listener, int timesToDisplay, int timesPerSession)
{
    // With the present as its earliest time, a new alert may be shown right away.
    insert(title, static_cast<double>(now()));
    // Replaces an earlier registration of the title as a whole, which also sets its count for this
    // run back to 0.
    registrations_[title] = {.message = std::move(message),
                             .buttons = std::move(buttons),
                             .listener = std::move(listener),
                             .timesToDisplay = timesToDisplay,
                             .timesPerSession = timesPerSession};
}

void RKAlert::addTimeControledAlert(const std::string& title, std::string message, std::vector<std::string> buttons,
                                    engine::Alerts::Listener listener, int timesToDisplay, double timeInterval)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too.
    if (!(std::abs(timeInterval) <= kLongestAlertInterval))
        throw engine::Error("ERROR : RKAlert : addTimeControledAlert - the interval must be a number of minutes "
                            "within a century");
    // The first wait is stored just once, with the new row. In later runs a changed interval takes
    // effect from the next showing on, when displayAlert sets the time anew.
    insert(title, static_cast<double>(minutesFromNow(timeInterval)));
    registrations_[title] = {.message = std::move(message),
                             .buttons = std::move(buttons),
                             .listener = std::move(listener),
                             .timesToDisplay = timesToDisplay,
                             .timesPerSession = 1,
                             .timeInterval = timeInterval};
}

void RKAlert::displayAlert(const std::string& title)
{
    const auto found = registrations_.find(title);
    if (found == registrations_.end())
        return;
    Registration& alert = found->second;
    const engine::db::Outcome row =
        services_.db.run("SELECT timesDisplayed, dontShowBefore FROM alerts WHERE title = ?", {title});
    if (row.rows.empty())
        return;
    const double timesDisplayed = row.rows.front().number("timesDisplayed").value_or(0);
    const double dontShowBefore = row.rows.front().number("dontShowBefore").value_or(0);

    // The earliest time itself already counts as reached.
    if (static_cast<double>(now()) < dontShowBefore)
        return;
    if (alert.timesPerSession > 0 && alert.displayedThisSession >= alert.timesPerSession)
        return;
    // A negative count is the mark of dontShowAgain and blocks the alert even when it has no limit
    // in all. With a limit of 3, the alert passes at stored counts 0, 1 and 2.
    if (timesDisplayed < 0 || (alert.timesToDisplay > 0 && timesDisplayed >= alert.timesToDisplay))
        return;

    // The next wait runs from this showing, not from the end of the previous wait.
    if (alert.timeInterval)
        services_.db.run("UPDATE alerts SET dontShowBefore = ? WHERE title = ?",
                         {minutesFromNow(*alert.timeInterval), title});
    ++alert.displayedThisSession;
    // Counted before the alert goes up, so a listener that asks for the last time finds this
    // showing included.
    services_.db.run("UPDATE alerts SET timesDisplayed = timesDisplayed + 1, lastDisplayed = ? WHERE title = ?",
                     {now(), title});
    services_.alerts.showAlert(title, alert.message, alert.buttons, alert.listener);
}

std::optional<double> RKAlert::getLastTimeDisplayed(const std::string& title)
{
    // The insert fills lastDisplayed as well, so an alert that is registered but not yet shown
    // gives the time its row was made.
    const engine::db::Outcome row = services_.db.run("SELECT lastDisplayed FROM alerts WHERE title = ?", {title});
    return row.rows.empty() ? std::nullopt : row.rows.front().number("lastDisplayed");
}

void RKAlert::resetAlert(const std::string& title)
{
    // Leaves the waiting time and the count of this run alone, so either can still hold the alert
    // back after a reset.
    services_.db.run("UPDATE alerts SET timesDisplayed = 0, lastDisplayed = ? WHERE title = ?", {now(), title});
}

void RKAlert::dontShowAgain(const std::string& title)
{
    // displayAlert returns early on the -1 and so does not count it up; resetAlert lifts it by
    // writing 0.
    services_.db.run("UPDATE alerts SET timesDisplayed = -1, lastDisplayed = ? WHERE title = ?", {now(), title});
}

} // namespace rk
