/*
 * Keeps a JSON object in memory and posts its fields as they are written or cleared. A change is
 * made in the record first and posted afterwards, so a listener that reads the record finds the
 * new state. The file is touched only by the calls that save, restore, load or hibernate.
 */
#include "rkgamekit/core/stores/RKAsyncData.hpp"

#include "rkgamekit/core/stores/RKTableToFile.hpp"

namespace rk {

using engine::Json;

RKAsyncData::RKAsyncData(RKTableToFile& tableToFile, RKNotification& notifications, AsyncDataConfig config)
    : tableToFile_(tableToFile), notifications_(notifications), config_(std::move(config))
{}

Json RKAsyncData::peekDataFile(RKTableToFile& tableToFile, const std::optional<std::string>& field,
                               const std::string& filename)
{
    const Json data = tableToFile.read(filename);
    return field ? engine::json::field(data, *field) : engine::json::asObject(data);
}

void RKAsyncData::writeLocalData(const std::string& field, Json value)
{
    // Tables and arrays skip the comparison and always post. An absent field reads as null, so
    // writing null to it ends here without a notification.
    if (const Json& current = getLocalData(field); !current.is_structured() && current == value)
        return;
    // Null removes the field instead of being stored, so it is also gone from the next save.
    if (value.is_null())
        data_.erase(field);
    else
        data_[field] = std::move(value);
    sendDataNotification(field);
}

void RKAsyncData::writeLocalDataAndSave(const std::string& field, Json value)
{
    writeLocalData(field, std::move(value));
    overwriteSavedData();
}

void RKAsyncData::clearLocalData()
{
    data_.clear();
    notifyAllCurrentData();
}

void RKAsyncData::clearLocalDataAndSave()
{
    clearLocalData();
    overwriteSavedData();
}

void RKAsyncData::overwriteSavedData()
{
    tableToFile_.write(data_, config_.filename);
}

void RKAsyncData::restoreLocalData()
{
    // Clearing first drops the fields that the file lacks. A listener may thus hear null and then
    // the restored value.
    clearLocalData();
    const Json saved = peekDataFile(tableToFile_, std::nullopt, config_.filename);
    for (const auto& [field, value] : saved.items())
        writeLocalData(field, value);
}

void RKAsyncData::loadSavedData()
{
    data_ = peekDataFile(tableToFile_, std::nullopt, config_.filename);
}

void RKAsyncData::hibernateData()
{
    // The save has to come first, or the file would receive the emptied record.
    overwriteSavedData();
    clearLocalData();
}

void RKAsyncData::notifyAllCurrentData()
{
    const auto known = config_.dataNotifications; // A listener may add to them.
    for (const auto& [field, path] : known)
        sendDataNotification(field);
}

void RKAsyncData::sendDataNotification(const std::string& field)
{
    if (config_.staticFields && !config_.dataNotifications.contains(field))
        return;
    // The lookup adds an unknown field with an empty path, which makes it one of those that a
    // later clear posts.
    const std::vector<std::string>& path = config_.dataNotifications[field];
    const Json value = getLocalData(field); // A copy, since a listener may write the field while others wait.
    if (config_.shouldNotifyNils || !value.is_null())
        notifyWithPrefix(path.empty() ? std::vector{field} : path, value, field);
}

void RKAsyncData::notifyWithPrefix(const std::vector<std::string>& path, const Json& value, const std::string& field)
{
    // A prefix of {"game"} and a path of {"coins"} post as {"game", "coins"}.
    DataNotification notification{config_.notificationsPrefix};
    notification.names.insert(notification.names.end(), path.begin(), path.end());
    notifications_.notify(notification, value, field);
}

} // namespace rk
