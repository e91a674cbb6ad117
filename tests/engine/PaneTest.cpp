/*
 * Checks how a MemoryPane builds up its text. AppendText adds its argument as it stands, while
 * AddLine first looks at how the text ends. On an empty text or after "\r\n" the line goes in with
 * "\r\n" behind it; after anything else "\r\n" goes in front and nothing follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MemoryPane.h"
#include "NamedRows.h"

namespace engine {
namespace {

using named_rows::PrintTo;

struct AddLineCase {
    const char* name;
    std::string before;
    std::string line;
    std::string after;
};

class AddLine : public ::testing::TestWithParam<AddLineCase> {};

TEST_P(AddLine, AppendsByTheLastLine) {
    const AddLineCase& c = GetParam();
    MemoryPane pane;
    pane.AppendText(c.before);
    pane.AddLine(c.line);
    EXPECT_EQ(pane.Text(), c.after);
}

// Only the pair "\r\n" counts as a line break, so "x\n" is treated like "x" and gets "\r\n" before
// the line.
INSTANTIATE_TEST_SUITE_P(
    Rules, AddLine,
    ::testing::Values(AddLineCase{"IntoEmptyPane", "", "a", "a\r\n"},
                      AddLineCase{"EmptyIntoEmptyPane", "", "", "\r\n"},
                      AddLineCase{"AfterTextStartsANewLine", "x", "a", "x\r\na"},
                      AddLineCase{"EmptyAfterTextEndsTheLine", "x", "", "x\r\n"},
                      AddLineCase{"AfterLineBreakTakesTheLine", "x\r\n", "a", "x\r\na\r\n"},
                      AddLineCase{"EmptyAfterLineBreakAddsEmptyLine", "x\r\n", "", "x\r\n\r\n"},
                      AddLineCase{"OnlyTheLastLineCounts", "\r\nx", "a", "\r\nx\r\na"},
                      AddLineCase{"LoneNewlineIsNoLineBreak", "x\n", "a", "x\n\r\na"},
                      AddLineCase{"LoneReturnIsNoLineBreak", "x\r", "a", "x\r\r\na"}),
    named_rows::RowName);

TEST(MemoryPane, ClearEmptiesAndAppendingContinuesFromNothing) {
    MemoryPane pane;
    pane.AppendText("old");
    pane.AddLine("text");
    pane.Clear();
    EXPECT_EQ(pane.Text(), "");
    pane.AppendText("1 | ");
    pane.AppendText("2 | ");
    // The first empty line just ends "1 | 2 | "; the second finds the text at a line break and
    // adds an empty line.
    pane.AddLine("");
    pane.AddLine("");
    EXPECT_EQ(pane.Text(), "1 | 2 | \r\n\r\n");
}

}  // namespace
}  // namespace engine
