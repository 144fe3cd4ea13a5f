// What the app runs on. Tests and the driver set it, so that the branches for phones run too.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct Device {
    /// "Linux", "Android", "iPhone OS", "Win" or "Mac OS X".
    std::string platformName = "Linux";
    std::string platformVersion;
    std::string model = "Desktop";
    std::string language = "en";
    std::string deviceId;
    std::optional<double> widthInInches;
    std::optional<double> heightInInches;
    double dpi = 160;
    std::string architecture = "x86_64";
    /// Another application was playing sound when the app started.
    bool isOtherAudioPlaying = false;

    static Device android() { return {.platformName = "Android", .platformVersion = "4.4", .model = "Phone"}; }
    static Device ios() { return {.platformName = "iPhone OS", .platformVersion = "7.1", .model = "iPhone"}; }
};

} // namespace engine
