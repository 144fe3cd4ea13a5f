// The device's schedule of local notifications, and the number on the app's icon. A desktop has neither, so both are
// kept in a file of the documents directory, and nothing is delivered.
#pragma once

#include "engine/files/Files.hpp"
#include "engine/time/Clock.hpp"

#include <string>
#include <vector>

namespace engine {

struct Reminder {
    /// When it is due, in seconds since 1970.
    double time = 0;
    std::string alert;
    int badge = 0;
    std::string sound;
};

class Reminders {
public:
    static constexpr const char* kFileName = "Reminders.json";

    Reminders(Files& files, const Clock& clock);

    void schedule(Reminder reminder);
    void cancelAll();
    /// Those that are still to come, in the order in which they were scheduled.
    std::vector<Reminder> scheduled() const;

    int badge() const { return badge_; }
    void setBadge(int number);

private:
    void save();

    Files& files_;
    const Clock& clock_;
    std::vector<Reminder> reminders_;
    int badge_ = 0;
};

} // namespace engine
