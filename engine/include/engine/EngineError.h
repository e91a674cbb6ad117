#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/RowsAndColumns.h"

namespace engine {

// The one failure type of the engine. Its message is shown to the user as it
// stands, so every message below is part of the program's visible behaviour.
// A failure to read a cell's text also names the cell, which the message does
// not: the window points the student to it.
//
// Copies share the one message: one that quotes a cell of megabytes is
// copied on its way to the error box (kept by the window, thrown again)
// without copying the cell's text.
class EngineError : public std::exception {
public:
    explicit EngineError(std::string message)
        : message_(std::make_shared<const std::string>(std::move(message))) {}

    const char* what() const noexcept override { return message_->c_str(); }
    const std::string& Message() const noexcept { return *message_; }

    // The cell whose text could not be read, fixed cells and cells outside
    // the grid included (they read as empty); none when the failing text was
    // no cell's or the failure was another.
    const std::optional<GridCell>& Cell() const noexcept { return cell_; }
    void SetCell(GridCell cell) noexcept { cell_ = cell; }

private:
    std::shared_ptr<const std::string> message_;
    std::optional<GridCell> cell_;
};

// A cell text (or a formatted intermediate) that is not a number in the
// accepted shape, or whose value leaves the extended range.
EngineError InvalidFloatError(std::string_view text);

// The order field does not hold a decimal whole number.
EngineError InvalidIntegerError(std::string_view text);

// A product, difference or running total left its floating-point range.
EngineError OverflowError();

// Both row slots name the same row, which would make every minor zero.
EngineError SameRowTwiceError();

}  // namespace engine
