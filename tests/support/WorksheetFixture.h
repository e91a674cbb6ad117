#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "MemoryWorksheet.h"
#include "WorkedExample.h"
#include "engine/EngineError.h"

namespace engine {

// A worksheet on in-memory parts, with a seed that the test sets.
class WorksheetFixture : public ::testing::Test {
protected:
    using Rows = worked_example::Rows;

    // The matrix of the worked example.
    static Rows WorkedExample() { return worked_example::Matrix(); }

    void SetMatrix(const Rows& rows) { memory.SetMatrix(rows); }

    // Prefills the panes so that a test can see which of them a command touched.
    void FillPanes() {
        minors.AppendText("minors before");
        complements.AppendText("complements before");
        answer.AppendText("answer before");
    }

    // Runs Compute and returns the message it failed with, or "" on success;
    // `failedCell` is the cell the failure named.
    std::string ComputeMessage() {
        failedCell.reset();
        const ComputeOutcome outcome = worksheet.Compute();
        if (!outcome.error) return {};
        failedCell = outcome.error->Cell();
        return outcome.error->Message();
    }
    std::optional<GridCell> failedCell;

    std::uint32_t seed = 0;
    int seedsTaken = 0;
    MemoryWorksheet memory{[this] {
        ++seedsTaken;
        return seed;
    }};
    // The parts by the names the tests use.
    MemoryMatrix& matrix = memory.matrix;
    MemoryPane& minors = memory.minors;
    MemoryPane& complements = memory.complements;
    MemoryPane& answer = memory.answer;
    Worksheet& worksheet = memory.worksheet;
};

using worked_example::Lines;

}  // namespace engine
