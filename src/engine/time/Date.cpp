#include "engine/time/Date.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr int kFirstYear = 1900;

std::time_t wholeSeconds(double seconds)
{
    constexpr double kLimit = 1e15; // Its year still fits an int.
    return std::isnan(seconds) ? 0 : static_cast<std::time_t>(std::clamp(std::floor(seconds), -kLimit, kLimit));
}

Date dateFrom(double seconds, std::tm* (*split)(const std::time_t*, std::tm*))
{
    const std::time_t time = wholeSeconds(seconds);
    std::tm fields{};
    split(&time, &fields);
    return {.year = fields.tm_year + kFirstYear,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .min = fields.tm_min,
            .sec = fields.tm_sec,
            .wday = fields.tm_wday + 1,
            .yday = fields.tm_yday + 1,
            .isdst = fields.tm_isdst > 0};
}

double secondsFrom(const Date& date, std::time_t (*join)(std::tm*))
{
    // A date may come from a file, and must not overflow.
    constexpr int kLowest = -1'000'000;
    std::tm fields{};
    fields.tm_year = std::max(date.year, kLowest) - kFirstYear;
    fields.tm_mon = std::max(date.month, kLowest) - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hour;
    fields.tm_min = date.min;
    fields.tm_sec = date.sec;
    fields.tm_isdst = -1; // Whatever holds on that day.
    return static_cast<double>(join(&fields));
}

} // namespace

Date localDate(double seconds)
{
    tzset(); // The player may have changed the zone; mktime notices by itself.
    return dateFrom(seconds, localtime_r);
}

double localTime(const Date& date)
{
    return secondsFrom(date, std::mktime);
}

Date utcDate(double seconds)
{
    return dateFrom(seconds, gmtime_r);
}

double utcTime(const Date& date)
{
    return secondsFrom(date, timegm);
}

} // namespace engine
