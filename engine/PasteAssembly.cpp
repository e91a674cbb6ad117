/*
 * Builds rows of numbers from a stream of tokens. Read pulls one token at a time and Take turns it
 * into changes of the shared state: numbers go into row_, EndRow moves a finished row into block_,
 * and Open and Close keep the bracket stack. A rule broken on the way sets failed_, which is not
 * cleared again and stops the loop.
 */
#include "engine/PasteAssembly.h"

#include <utility>

namespace engine::paste {

[[gnu::flatten]] std::optional<CellBlock> Assembler::Read() {
    while (!failed_) {
        // Take may have just opened or closed a list, so lists_ is looked at afresh for each
        // token.
        const Token& token = tokens_.Next(lists_ > 0);
        if (token.kind == TokenKind::kEnd) break;
        Take(token);
    }
    // The text may stop in the middle of a row. This stores that row, or fails on a trailing
    // separator, so it must come before failed_ is tested.
    EndRow(false);
    // Where only blanks stand between numbers, "1 234" could as well be
    // two numbers as one: no guess.
    if (failed_ || !open_.empty() || block_.empty() ||
        (blankSeparated_ && between_ != Between::kNothingYet) ||
        (grouped_ && between_ == Between::kNothingYet)) {
        return std::nullopt;
    }
    // Moves the rows out, so Read gives them only once; marks_ stays for Marks().
    return std::move(block_);
}

void MarkReading(PasteReading& reading, BlockPlace place, Reading how) {
    if (how == Reading::kAsWritten) return;
    (how == Reading::kFraction ? reading.fractions
     : how == Reading::kPower  ? reading.powers
                               : reading.refused)
        .push_back(place);
}

void Assembler::Take(const Token& token) {
    switch (token.kind) {
        case TokenKind::kNumber:
            // In "1 2" the 2 arrives with row_ filled and no separator since the 1.
            if (!row_.empty() && !separated_) blankSeparated_ = true;
            grouped_ = grouped_ || token.grouped;
            row_.emplace_back(token.cell);
            if (token.reading != Reading::kAsWritten) {
                // Places count from 1. The current row is not in block_ yet, hence the + 1, while
                // its cell is already in row_: the third cell after two stored rows is row 3,
                // column 3.
                marks_.push_back(
                    {{static_cast<int>(block_.size()) + 1, static_cast<int>(row_.size())},
                     token.reading});
            }
            separated_ = false;
            afterGroup_ = false;
            seenNumber_ = true;
            return;
        case TokenKind::kBetween:
            if (token.between == Between::kBar) tableLine_ = true;
            Separate(token.between);
            return;
        case TokenKind::kSemicolon:
            // Octave and MATLAB end a row with it; a CSV line separates cells.
            if (squares_ > 0) {
                EndRow(false);
            } else {
                Separate(Between::kSemicolon);
            }
            return;
        case TokenKind::kOpen:
            Open(token.bracket);
            return;
        case TokenKind::kClose:
            Close(token.bracket);
            return;
        case TokenKind::kRowEnd:
            if (token.between == Between::kBar) tableLine_ = true;
            EndRow(false);
            return;
        case TokenKind::kName:
            // A name may stand before the first number, but not after one.
            if (seenNumber_) failed_ = true;
            return;
        case TokenKind::kLineEnd:
            // Inside a group that is itself inside one, as in "[[1,\n 2]]",
            // a row runs on over line breaks.
            if (open_.size() < 2 && !token.continued) EndRow(false);
            // Runs after EndRow, so block_.size() counts the row just ended. For a first line "| 1
            // | 2 |" rowsBefore is 0 and lineRowsBefore_ becomes 1; a rule below it then cuts
            // block_ back to 0 rows.
            previousLine_ = {.rowsBefore = lineRowsBefore_, .table = tableLine_};
            lineRowsBefore_ = block_.size();
            tableLine_ = false;
            return;
        case TokenKind::kTableRule:
            // The row above it is the table's header: labels, not numbers.
            if (previousLine_.table) {
                block_.resize(previousLine_.rowsBefore);
                // Marks of the removed rows must go too, or they would point at the rows that take
                // their places.
                std::erase_if(marks_, [&](const Mark& mark) {
                    return mark.place.row > static_cast<int>(block_.size());
                });
                lineRowsBefore_ = block_.size();
            }
            previousLine_ = {.rowsBefore = lineRowsBefore_, .table = false};
            return;
        case TokenKind::kEnd:
            return;
        case TokenKind::kNoMatrix:
            failed_ = true;
            return;
    }
}

void Assembler::Separate(Between kind) {
    if (row_.empty()) {
        // The comma between two groups: "[1, 2], [3, 4]".
        if (afterGroup_) {
            // Clearing the flag lets one separator pass for each closed group; a second one in a
            // row fails as an empty cell.
            afterGroup_ = false;
            return;
        }
        failed_ = true;  // an empty first cell
        return;
    }
    if (separated_) failed_ = true;  // an empty cell
    // The first separator between cells sets the kind for the whole text, so "1, 2; 3" outside
    // square brackets fails.
    if (between_ == Between::kNothingYet) between_ = kind;
    if (between_ != kind) failed_ = true;
    separated_ = true;
}

void Assembler::EndRow(bool atClosingBracket) {
    if (separated_ && !atClosingBracket) failed_ = true;
    // Empty rows are not stored, so blank lines and nested brackets add none.
    if (!row_.empty()) block_.push_back(std::move(row_));
    row_.clear();
    separated_ = false;
}

void Assembler::Open(Bracket bracket) {
    EndRow(false);
    open_.push_back(bracket);
    if (bracket == Bracket::kSquare) ++squares_;
    if (bracket != Bracket::kParen) ++lists_;
}

void Assembler::Close(Bracket bracket) {
    const bool matches =
        !open_.empty() &&
        (open_.back() == bracket || (bracket == Bracket::kParen && open_.back() == Bracket::kCall));
    if (!matches) {
        failed_ = true;
        return;
    }
    EndRow(true);
    // The counters mirror those in Open and need open_.back(), so they change before the pop.
    if (open_.back() == Bracket::kSquare) --squares_;
    if (open_.back() != Bracket::kParen) --lists_;
    open_.pop_back();
    afterGroup_ = true;
}

}  // namespace engine::paste
