/*
 * Holds the reminders and the badge in memory, filled from a JSON file at the first access and
 * written back whole after a change. Reminders whose time has passed stay in memory, but are
 * filtered out of what callers get and of what is saved.
 */
#include "engine/native/Reminders.hpp"

#include "engine/base/Json.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {

void Reminders::schedule(Reminder reminder)
{
    stored().reminders.push_back(std::move(reminder));
    save();
}

void Reminders::cancelAll()
{
    // A list that is already empty costs no write.
    if (!std::exchange(stored().reminders, {}).empty())
        save();
}

std::vector<Reminder> Reminders::scheduled() const
{
    std::vector<Reminder> coming = stored().reminders;
    // One that is due at this very moment still counts as coming.
    std::erase_if(coming, [this](const Reminder& reminder) { return reminder.time < clock_.wallTime(); });
    return coming;
}

int Reminders::badge() const
{
    return stored().badge;
}

void Reminders::setBadge(int number)
{
    if (std::exchange(stored().badge, number) != number)
        save();
}

Reminders::Stored& Reminders::stored() const
{
    if (stored_)
        return *stored_;
    const Json file = tables_.read(kFileName, Directory::documents);
    Stored& found = stored_.emplace(Stored{.badge = json::intAt(file, "badge").value_or(0)});
    // An entry without a numeric time is dropped, while its other fields fall back to 0 or an
    // empty text.
    for (const Json& entry : json::asList(json::field(file, "scheduled")))
        if (const auto time = json::numberAt(entry, "time"))
            found.reminders.push_back({.time = *time,
                                       .alert = json::stringAt(entry, "alert").value_or(""),
                                       .badge = json::intAt(entry, "badge").value_or(0),
                                       .sound = json::stringAt(entry, "sound").value_or("")});
    return found;
}

void Reminders::save()
{
    Json list = Json::array();
    for (const auto& [time, alert, badge, sound] : scheduled())
        list.push_back({{"time", time}, {"alert", alert}, {"badge", badge}, {"sound", sound}});
    tables_.write({{"badge", stored().badge}, {"scheduled", list}}, kFileName, Directory::documents);
}

} // namespace engine
