/*
 * Checks date formatting, the replaceable clock and the choice of the folder for persistent data.
 * The clock override, the data path and the environment belong to the whole process, so what a
 * test sets here would reach later tests if it stayed.
 */
#include "engine/io/DateTime.h"

#include <ctime>

#include <gtest/gtest.h>

#include "engine/io/Application.h"

namespace {

using engine::DateTime;

TEST(DateTimeFormat, PatternLettersBecomePaddedFields) {
    const DateTime time{2024, 3, 5, 14, 7, 9};
    EXPECT_EQ(time.Format("yyyyMMdd_HHmmss"), "20240305_140709");
    EXPECT_EQ(time.Format("dd.MM.yyyy HH:mm"), "05.03.2024 14:07");
    EXPECT_EQ(time.Format("map_M_y"), "map_M_y");  // single letters are literal
    // A year below 1000 is padded to four digits, so 987 gives 0987.
    EXPECT_EQ((DateTime{987, 12, 31, 0, 0, 0}).Format("yyyy-MM-dd HH"), "0987-12-31 00");
}

TEST(DateTimeNow, OverrideFixesTheClockUntilCleared) {
    DateTime::SetNowOverride(DateTime{2024, 3, 5, 14, 7, 9});
    EXPECT_EQ(DateTime::Now().Format("yyyyMMdd_HHmmss"), "20240305_140709");
    DateTime::SetNowOverride(std::nullopt);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const DateTime real = DateTime::Now();
    EXPECT_EQ(real.year, local.tm_year + 1900);
    EXPECT_EQ(real.month, local.tm_mon + 1);
}

TEST(ApplicationPaths, PersistentDataFollowsXdgAndCanBeReplaced) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(engine::Application::PersistentDataPath(), "/tmp/xdg-data/poolhall");
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    EXPECT_EQ(engine::Application::PersistentDataPath(), std::string(home ? home : "") + "/.local/share/poolhall");
    // A path set by hand is returned as it stands, without the poolhall folder added to it.
    engine::Application::SetPersistentDataPath("/tmp/saves");
    EXPECT_EQ(engine::Application::PersistentDataPath(), "/tmp/saves");
    engine::Application::SetPersistentDataPath("");
    if (previous) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
