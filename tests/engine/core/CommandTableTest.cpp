/*
 * Checks that a command table maps menu texts to member functions of a tool, by exact match and in
 * the order written. The tool notes which operation ran, so a test can tell a wrong operation from
 * none at all.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/CommandTable.h"

namespace {

struct Tool {
    std::vector<std::string> ran;
    void Build() { ran.push_back("build"); }
    void Clear() { ran.push_back("clear"); }
};

// Two texts share one operation, and the order is not alphabetical, so a table that sorted its
// entries would fail the order test.
const engine::CommandTable<Tool> kCommands = {
    {"Build", &Tool::Build},
    {"Clear All", &Tool::Clear},
    {"Build Again", &Tool::Build},
};

}  // namespace

TEST(CommandTableTest, RunsOnlyTheOperationOfTheExactText) {
    struct Case {
        const char* text;
        bool known;
        const char* ran;
    };
    // The unknown texts are near misses: wrong case, a mere prefix, a trailing space and nothing
    // at all. Run must return false for them and leave the tool untouched.
    for (const Case& c : {Case{"Build", true, "build"}, Case{"Clear All", true, "clear"},
                          Case{"Build Again", true, "build"}, Case{"build", false, ""}, Case{"Clear", false, ""},
                          Case{"Clear All ", false, ""}, Case{"", false, ""}}) {
        Tool tool;
        EXPECT_EQ(kCommands.Run(tool, c.text), c.known) << '"' << c.text << '"';
        EXPECT_EQ(kCommands.Contains(c.text), c.known) << '"' << c.text << '"';
        EXPECT_EQ(tool.ran, c.known ? std::vector<std::string>{c.ran} : std::vector<std::string>{}) << c.text;
    }
}

TEST(CommandTableTest, KeepsTheMenuOrder) {
    std::vector<std::string> texts;
    for (const auto& [text, operation] : kCommands) texts.push_back(text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Build", "Clear All", "Build Again"}));
    ASSERT_EQ(kCommands.size(), 3u);
    EXPECT_TRUE(kCommands[1].second == &Tool::Clear);
}
