// The device's schedule of local notifications, and the number on the app's icon. A desktop has neither, so both are
// kept in a file of the documents directory, as the library's stores keep theirs, and nothing is delivered.
#pragma once

#include "engine/files/TableFiles.hpp"
#include "engine/time/Clock.hpp"

#include <optional>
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

    Reminders(Files& files, Console& console, const Clock& clock) : tables_(files, console), clock_(clock) {}

    void schedule(Reminder reminder);
    void cancelAll();
    /// Those that are still to come, in the order in which they were scheduled.
    std::vector<Reminder> scheduled() const;

    int badge() const;
    void setBadge(int number);

private:
    struct Stored {
        std::vector<Reminder> reminders;
        int badge = 0;
    };

    /// The file is read at the first use, when the host hears what the console says of it.
    Stored& stored() const;
    void save();

    mutable TableFiles tables_;
    const Clock& clock_;
    mutable std::optional<Stored> stored_;
};

} // namespace engine
