/*
 * Overfills the engine's in-memory log to check that the oldest lines go first, that the lost ones
 * are counted and that Clear resets both.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Debug;
using engine::LogLevel;

class LogTest : public ::testing::Test {
protected:
    // The log is static state shared between tests, so it is emptied before and after each one.
    LogTest() {
        Debug::SetEcho(false);
        Debug::Clear();
    }
    ~LogTest() override { Debug::Clear(); }
};

TEST_F(LogTest, TheSinkKeepsTheLatestLinesAndCountsTheRest) {
    const std::size_t extra = 25;
    for (std::size_t i = 0; i < Debug::kMaxEntries + extra; ++i) Debug::Log("line " + std::to_string(i));
    Debug::LogError("the last one");

    ASSERT_EQ(Debug::Entries().size(), Debug::kMaxEntries);
    EXPECT_EQ(Debug::DroppedCount(), extra + 1);
    EXPECT_EQ(Debug::Entries().front().message, "line " + std::to_string(extra + 1));
    EXPECT_EQ(Debug::Entries().back().message, "the last one");
    EXPECT_FALSE(Debug::Contains("line 0", LogLevel::Info));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1);

    Debug::Clear();
    EXPECT_TRUE(Debug::Entries().empty());
    EXPECT_EQ(Debug::DroppedCount(), 0u);
}
