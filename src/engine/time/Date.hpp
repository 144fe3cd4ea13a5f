// Calendar dates, and their way to and from seconds since 1970.
#pragma once

namespace engine {

/// A field may run over: the 32nd of January is the 1st of February.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;

    // These follow from the others, and are never read.
    /// 1 is Sunday.
    int wday = 0;
    /// 1 is the 1st of January.
    int yday = 0;
    bool isdst = false;
};

/// In the device's time zone.
Date localDate(double seconds);
double localTime(const Date& date);

Date utcDate(double seconds);
double utcTime(const Date& date);

} // namespace engine
