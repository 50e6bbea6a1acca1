/*
 * Checks that the log stays bounded: old lines are dropped and counted while the newest are kept.
 * The sink is shared static state, so the fixture empties it before and after each test.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Debug;
using engine::LogLevel;

class LogTest : public ::testing::Test {
protected:
    LogTest() {
        Debug::SetEcho(false);
        Debug::Clear();
    }
    ~LogTest() override { Debug::Clear(); }
};

TEST_F(LogTest, TheSinkKeepsTheLatestLinesAndCountsTheRest) {
    const std::size_t logged = 3 * Debug::kMaxEntries + 25;
    for (std::size_t i = 0; i < logged; ++i) Debug::Log("line " + std::to_string(i));
    Debug::LogError("the last one");

    const auto& entries = Debug::Entries();
    EXPECT_LE(entries.size(), Debug::kMaxEntries);
    // The lower bound leaves room for dropping old lines in batches, but no more than a tenth of
    // the limit may be missing.
    EXPECT_GE(entries.size(), Debug::kMaxEntries * 9 / 10);
    EXPECT_EQ(entries.size() + Debug::DroppedCount(), logged + 1);
    // Lines are numbered from 0, so after d lines are dropped the oldest one left is line d.
    EXPECT_EQ(entries.front().message, "line " + std::to_string(Debug::DroppedCount())) << "the oldest lines went";
    EXPECT_EQ(entries.back().message, "the last one");
    EXPECT_FALSE(Debug::Contains("line 0", LogLevel::Info));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1);

    Debug::Clear();
    EXPECT_TRUE(Debug::Entries().empty());
    EXPECT_EQ(Debug::DroppedCount(), 0u);
}
