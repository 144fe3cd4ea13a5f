#include "engine/native/Reminders.hpp"

#include "engine/base/Json.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {

Reminders::Reminders(Files& files, const Clock& clock) : files_(files), clock_(clock)
{
    const Json stored = json::parse(files_.read(kFileName, Directory::documents).value_or(""));
    badge_ = json::intAt(stored, "badge").value_or(0);
    for (const Json& entry : json::asList(json::field(stored, "scheduled")))
        if (const auto time = json::numberAt(entry, "time"))
            reminders_.push_back({.time = *time,
                                  .alert = json::stringAt(entry, "alert").value_or(""),
                                  .badge = json::intAt(entry, "badge").value_or(0),
                                  .sound = json::stringAt(entry, "sound").value_or("")});
}

void Reminders::schedule(Reminder reminder)
{
    reminders_.push_back(std::move(reminder));
    save();
}

void Reminders::cancelAll()
{
    if (!std::exchange(reminders_, {}).empty())
        save();
}

std::vector<Reminder> Reminders::scheduled() const
{
    std::vector<Reminder> coming = reminders_;
    std::erase_if(coming, [this](const Reminder& reminder) { return reminder.time < clock_.wallTime(); });
    return coming;
}

void Reminders::setBadge(int number)
{
    if (std::exchange(badge_, number) != number)
        save();
}

void Reminders::save()
{
    Json list = Json::array();
    for (const auto& [time, alert, badge, sound] : scheduled())
        list.push_back({{"time", time}, {"alert", alert}, {"badge", badge}, {"sound", sound}});

    // A reminder is not worth a wait for the disk, but the file must never be half written.
    const std::string draft = std::string(kFileName) + "-new";
    if (!files_.write(draft, Directory::documents, json::encode({{"badge", badge_}, {"scheduled", list}})))
        files_.rename(draft, kFileName, Directory::documents);
}

} // namespace engine
