#pragma once

// The assembler of the paste reader: it takes the tokenizer's items, keeps
// the stack of open brackets and puts the numbers into rows, marking the
// cells it wrote otherwise than the text has them (docs/paste-grammar.md).
// The engine's own, not for the window.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CellBlock.h"
#include "engine/DecimalSeparator.h"
#include "engine/PasteReader.h"
#include "engine/PasteTokens.h"

namespace engine::paste {

// Notes in `reading` that the number at `place` was written otherwise than
// it stands (a fraction, a power), or refused.
void MarkReading(PasteReading& reading, BlockPlace place, Reading how);

// Numbers into rows, with the stack of open brackets.
class Assembler {
public:
    Assembler(std::string_view text, const DecimalSeparator& separator, bool commasSeparate)
        : tokens_(text, separator, commasSeparate) {}

    // Where fractions and powers were written as numbers, or refused.
    struct Mark {
        BlockPlace place;
        Reading reading;
    };
    const std::vector<Mark>& Marks() const noexcept { return marks_; }
    const Tokenizer& Tokens() const noexcept { return tokens_; }

    // The rows of numbers, or nothing when the text is no matrix. The
    // tokenizer is compiled into this loop: a call for each item took a fifth
    // of the time of long texts of brackets.
    std::optional<CellBlock> Read();

private:
    void Take(const Token& token);
    void Separate(Between kind);

    // A separator before the end of a row is an empty cell, except before a
    // closing bracket: "[4, -2,]".
    void EndRow(bool atClosingBracket);
    void Open(Bracket bracket);

    // A bracket closes only the last one opened, and only of its own kind.
    void Close(Bracket bracket);

    Tokenizer tokens_;

    CellBlock block_;
    std::vector<Mark> marks_;
    std::vector<std::string> row_;
    std::vector<Bracket> open_;
    long squares_ = 0;  // square brackets among the open ones
    long lists_ = 0;    // lists among them: brackets, braces, calls
    struct Line {
        std::size_t rowsBefore = 0;  // the rows read before the line
        bool table = false;          // a line of a table: "| 4 | -2 |"
    };
    Line previousLine_;
    std::size_t lineRowsBefore_ = 0;
    bool tableLine_ = false;
    bool grouped_ = false;  // a number written with a thousands sign
    Between between_ = Between::kNothingYet;
    bool separated_ = false;       // a separator since the row's last number
    bool afterGroup_ = false;      // a group closed since the last number
    bool blankSeparated_ = false;  // two numbers of a row with only blanks between
    bool seenNumber_ = false;
    bool failed_ = false;
};

}  // namespace engine::paste
