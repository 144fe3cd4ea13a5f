// A logger for debug builds. Each value gets a line on the console, and unless it is a table, one in "log.txt".
//
//     logger.warning("slow frame", milliseconds);
#pragma once

#include "engine/base/Console.hpp"
#include "engine/base/Json.hpp"
#include "engine/files/Files.hpp"
#include "rkgamekit/core/RKConfig.hpp"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string_view>

namespace rk {

inline constexpr const char* kLoggerInfo = "LoggerInfo";
inline constexpr const char* kLoggerDebug = kLoggerInfo;
inline constexpr const char* kLoggerWarning = "LoggerWarning";
inline constexpr const char* kLoggerError = "LoggerError";
inline constexpr const char* kLoggerCritical = "LoggerCritical";

class RKLogger {
public:
    static constexpr const char* kFileName = "log.txt";

    RKLogger(const engine::Console& console, engine::Files& files, const RKConfig& configRK)
        : console_(console), files_(files), isEnabled_(configRK.debug)
    {}

    // Without the debug flag these four do nothing. The values are anything that converts to JSON.
    void info(const auto&... values) { log(kLoggerInfo, values...); }
    void warning(const auto&... values) { log(kLoggerWarning, values...); }
    void error(const auto&... values) { log(kLoggerError, values...); }
    /// A first argument that is no level is itself logged, alone, as information.
    void log(const auto& level, const auto&... values)
    {
        if (isEnabled_)
            logAt(engine::Json(level), {engine::Json(values)...});
    }

    /// Logs under a tag of the caller's own, whatever the debug flag. A null ends the values.
    void customPrint(std::string_view tag, const auto&... values) { print(tag, {engine::Json(values)...}); }

private:
    using Values = std::initializer_list<engine::Json>;

    void logAt(const engine::Json& level, Values values);
    void print(std::string_view tag, Values values);

    const engine::Console& console_;
    engine::Files& files_;
    bool isEnabled_;
};

} // namespace rk
