#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "WorkedExample.h"
#include "engine/EngineError.h"
#include "engine/MemoryMatrix.h"
#include "engine/MemoryPane.h"
#include "engine/Worksheet.h"

namespace engine {

// A worksheet on in-memory parts, with a seed that the test sets.
class WorksheetFixture : public ::testing::Test {
protected:
    using Rows = worked_example::Rows;

    // The matrix of the worked example.
    static Rows WorkedExample() { return worked_example::Matrix(); }

    void SetMatrix(const Rows& rows) {
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 4; ++column) {
                matrix.SetCell(column, row, rows[row - 1][column - 1]);
            }
        }
    }

    // Prefills the panes so that a test can see which of them a command touched.
    void FillPanes() {
        minors.AppendText("minors before");
        complements.AppendText("complements before");
        answer.AppendText("answer before");
    }

    // Runs Compute and returns the message it failed with, or "" on success.
    std::string ComputeMessage() {
        try {
            worksheet.Compute();
        } catch (const EngineError& error) {
            return error.Message();
        }
        return {};
    }

    MemoryMatrix matrix;
    MemoryPane minors;
    MemoryPane complements;
    MemoryPane answer;
    std::uint32_t seed = 0;
    int seedsTaken = 0;
    Worksheet worksheet{{matrix, matrix, matrix, minors, complements, answer}, [this] {
                            ++seedsTaken;
                            return seed;
                        }};
};

using worked_example::Lines;

}  // namespace engine
