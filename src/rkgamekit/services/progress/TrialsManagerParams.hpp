// The rules of attempts that come back as real time passes.
#pragma once

#include <string>

namespace rk {

struct TrialsManagerParams {
    /// Of the saved record in the settings store.
    std::string key = "kTrialsManagerDefaultKey";
    /// The credit that counts the attempts.
    std::string trialsCredit;
    /// Added in each interval; a negative number drains.
    int trialsForUpdate = 1;
    int maxTrials = 50;
    int minTrials = 0;
    /// The interval, in seconds.
    double updateTime = 10;
};

} // namespace rk
