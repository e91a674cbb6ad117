#include "engine/Worksheet.h"

#include "engine/NumberText.h"

namespace engine {

Worksheet::Worksheet(const WorksheetParts& parts, SeedSource seed)
    : parts_(parts), seed_(std::move(seed)) {}

int Worksheet::Order() const { return ParseInteger(parts_.order.Text()); }

void Worksheet::SetDataCellsToZero() {
    const int rows = parts_.cells.RowCount() - 1;
    const int columns = parts_.cells.ColumnCount() - 1;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) parts_.cells.SetCell(column, row, "0");
    }
}

void Worksheet::InitializeWorksheet() { SetDataCellsToZero(); }

void Worksheet::RowSelect(RowNumber row) {
    if (firstRow_ == 0) {
        firstRow_ = row;
    } else if (secondRow_ == 0) {
        secondRow_ = row;
    } else {
        firstRow_ = 0;
        secondRow_ = 0;
    }
    parts_.requests.RepaintMatrix();
    parts_.requests.FocusMatrix();
}

void Worksheet::ClearWorksheet() {
    SetDataCellsToZero();
    parts_.minors.Clear();
    parts_.complements.Clear();
    firstRow_ = 0;
    secondRow_ = 0;
    parts_.requests.FocusMatrix();
}

void Worksheet::RandomFill() {
    random_.Seed(seed_());
    const int rows = Order();
    for (int row = 1; row <= rows; ++row) {
        const int columns = Order();
        for (int column = 1; column <= columns; ++column) {
            parts_.cells.SetCell(column, row, IntegerText(random_.Next(9)));
        }
    }
}

void Worksheet::OrderChanged() {
    const int order = Order();
    parts_.cells.SetSize(order + 1, order + 1);
    ClearWorksheet();
}

}  // namespace engine
