// Native alerts that are shown within limits kept between runs: how often an alert may ever be shown, how often in one
// run, and, for an alert under time control, how long to wait between two showings. The counts are kept per title in
// the "alerts" table of the library's database; the texts and limits are registered again in every run.
#pragma once

#include "engine/db/Database.hpp"
#include "engine/native/Alerts.hpp"
#include "engine/time/Clock.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rk {

struct RKAlertServices {
    engine::db::Database& db;
    engine::Alerts& alerts;
    const engine::Clock& clock;
};

class RKAlert {
public:
    /// Makes the table when the file has none.
    explicit RKAlert(RKAlertServices services);

    /// Registers the alert for this run; a first registration ever also makes its row. `timesToDisplay` of 0 or less
    /// sets no limit in all, and `timesPerSession` of 0 or less none in a run.
    void addAlert(const std::string& title, std::string message, std::vector<std::string> buttons,
                  engine::Alerts::Listener listener, int timesToDisplay = -1, int timesPerSession = 1);
    /// The same for an alert that waits that many minutes after its first registration and after each showing; it
    /// is shown at most once a run. An interval of more than a century, or of no number, is a programming error.
    void addTimeControledAlert(const std::string& title, std::string message, std::vector<std::string> buttons,
                               engine::Alerts::Listener listener, int timesToDisplay, double timeInterval);

    /// Shows the alert when every limit allows it, and counts it.
    void displayAlert(const std::string& title);
    /// Seconds since 1970 of the latest showing or change of its counts; nothing for an alert without a row.
    std::optional<double> getLastTimeDisplayed(const std::string& title);
    /// Counts no showing any more.
    void resetAlert(const std::string& title);
    /// Never shows it again, until it is reset.
    void dontShowAgain(const std::string& title);

private:
    struct Registration {
        std::string message;
        std::vector<std::string> buttons;
        engine::Alerts::Listener listener;
        int timesToDisplay = -1;
        int timesPerSession = 1;
        int displayedThisSession = 0;
        std::optional<double> timeInterval;
    };

    void insert(const std::string& title, double dontShowBefore);
    std::int64_t now() const;
    /// Now plus that many minutes on the local calendar.
    std::int64_t minutesFromNow(double minutes) const;

    RKAlertServices services_;
    std::map<std::string, Registration> registrations_;
};

} // namespace rk
