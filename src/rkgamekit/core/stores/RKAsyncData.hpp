// An observable record: named fields that post a notification when they change, with a JSON file of their own.
// Nothing is read or saved unless it is asked for. A field that is absent reads as null.
#pragma once

#include "engine/base/Json.hpp"
#include "rkgamekit/core/objects/RKNotification.hpp"
#include "rkgamekit/fwd.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

/// Its listeners get a field's value and the field's name.
using DataNotification = NotificationPath<void(const engine::Json& value, const std::string& field)>;

inline constexpr const char* kDefaultAsyncDataFile = "rkasyncdata.json";

struct AsyncDataConfig {
    /// In the documents directory.
    std::string filename = kDefaultAsyncDataFile;
    /// The path that each field posts; an empty one stands for the field's own name.
    std::map<std::string, std::vector<std::string>> dataNotifications;
    /// Goes in front of every path.
    std::vector<std::string> notificationsPrefix;
    /// Also posts a field that is absent.
    bool shouldNotifyNils = true;
    /// Only the fields in `dataNotifications` post. Otherwise any other joins them, under its own name.
    bool staticFields = false;
};

class RKAsyncData {
public:
    RKAsyncData(RKTableToFile& tableToFile, RKNotification& notifications, AsyncDataConfig config = {});

    /// A record's file, or one field of it, without making a record.
    static engine::Json peekDataFile(RKTableToFile& tableToFile, const std::optional<std::string>& field = std::nullopt,
                                     const std::string& filename = kDefaultAsyncDataFile);

    const AsyncDataConfig& config() const { return config_; }
    const engine::Json& getLocalData() const { return data_; }
    const engine::Json& getLocalData(std::string_view field) const { return engine::json::field(data_, field); }

    /// Posts the field, unless it holds that very plain value already. A table always counts as changed.
    void writeLocalData(const std::string& field, engine::Json value);
    void writeLocalDataAndSave(const std::string& field, engine::Json value);
    /// Empties the record and posts every known field.
    void clearLocalData();
    void clearLocalDataAndSave();

    void overwriteSavedData();
    /// Clears the record, then writes each field of the file into it.
    void restoreLocalData();
    /// Replaces the record with the file's, and posts nothing.
    void loadSavedData();
    /// Saves the record, then clears it.
    void hibernateData();

    void notifyAllCurrentData();
    void sendDataNotification(const std::string& field);
    void notifyWithPrefix(const std::vector<std::string>& path, const engine::Json& value, const std::string& field);

private:
    RKTableToFile& tableToFile_;
    RKNotification& notifications_;
    AsyncDataConfig config_;
    engine::Json data_ = engine::Json::object();
};

} // namespace rk
