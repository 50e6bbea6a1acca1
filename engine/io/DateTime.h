#pragma once

#include <optional>
#include <string>

namespace engine {

// A local date and time to the second.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The local clock, or the fixed time set by SetNowOverride.
    static DateTime Now();
    // Fixes the clock (tests); nullopt returns to the real clock.
    static void SetNowOverride(std::optional<DateTime> fixedNow);

    // yyyy, MM, dd, HH (00-23), mm and ss are replaced by the zero-padded
    // fields; every other character stands for itself.
    std::string Format(const std::string& pattern) const;
};

}  // namespace engine
