/*
 * Holds the settings document in memory over a set of defaults, and writes it back whole. Reads
 * look in the cache first and then fall back, while writes change the cache and save according to
 * their mode. Saves can be held back to group several changes into one, and the app's suspend or
 * exit also triggers one.
 */
#include "rkgamekit/core/stores/RKSettingsFile.hpp"

#include "rkgamekit/core/stores/RKTableToFile.hpp"

#include <utility>

namespace rk {

using engine::Json;
namespace json = engine::json;

RKSettingsFile::RKSettingsFile(engine::Runtime& runtime, RKTableToFile& tableToFile, RKSettingsConfig defaults)
    : tableToFile_(tableToFile), defaults_(std::move(defaults)), cache_(json::asObject(tableToFile.read(kFileName))),
      systemListener_(saveOnLeaving(runtime, [this] { save(); }))
{}

const Json& RKSettingsFile::read(std::string_view key) const
{
    const Json& stored = json::field(cache_, key);
    return stored.is_null() ? json::field(defaults_, key) : stored;
}

Json RKSettingsFile::read(std::string_view key, const Json& defaultValue) const
{
    const Json& stored = json::field(cache_, key);
    // The caller's default takes the place of the configured one, which is not consulted here.
    return stored.is_null() ? defaultValue : stored;
}

bool RKSettingsFile::readBool(std::string_view key, bool defaultValue) const
{
    return json::boolAt(cache_, key).value_or(defaultValue);
}

int RKSettingsFile::readInt(std::string_view key) const
{
    // The order is the stored number, the configured default, then 0.
    return json::intAt(cache_, key).value_or(json::intAt(defaults_, key).value_or(0));
}

void RKSettingsFile::write(std::string_view key, Json value, SaveMode mode)
{
    // Erasing the key lets the configured default show through again.
    if (value.is_null())
        cache_.erase(key);
    else
        cache_[key] = std::move(value);
    if (mode == SaveMode::save)
        save();
}

Json& RKSettingsFile::record(std::string_view key)
{
    Json& stored = cache_[key];
    // A missing or non-object value is replaced by a copy of the default, so edits through the
    // reference leave the defaults alone. They reach the file only with a later save.
    if (!stored.is_object())
        stored = json::asObject(json::field(defaults_, key));
    return stored;
}

void RKSettingsFile::save()
{
    if (!isSaveHeldBack_)
        tableToFile_.write(cache_, kFileName);
}

void RKSettingsFile::saveTogether(const std::function<void()>& changes)
{
    // The old state is kept for nested calls: an inner one restores "held back", so its own save
    // does nothing and only the outermost writes.
    const bool wasHeldBack = std::exchange(isSaveHeldBack_, true);
    try {
        changes();
    } catch (...) {
        // A throw lifts the hold but skips the save; changes made before it stay in the cache.
        isSaveHeldBack_ = wasHeldBack;
        throw;
    }
    isSaveHeldBack_ = wasHeldBack;
    save();
}

engine::Subscription saveOnLeaving(engine::Runtime& runtime, std::function<void()> save)
{
    return runtime.system.subscribe([save = std::move(save)](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend || event == engine::SystemEvent::exit)
            save();
    });
}

} // namespace rk
