#pragma once

#include <string>
#include <vector>

#include "engine/OrderField.h"
#include "engine/WorksheetObserver.h"

namespace engine {

class Worksheet;

// The grid and the order field held in memory, the order field showing
// engine::kOrder. Like the
// window's grid it holds no text of its own to begin with: it reads a cell
// from the worksheet it watches when told that the cell changed, and keeps
// what it read, so a change the worksheet did not report stays unseen here.
class MemoryMatrix final : public WorksheetObserver, public OrderField {
public:
    // Reads every cell of `worksheet`, and each one again when told.
    void Watch(const Worksheet& worksheet);

    // The text last read for the cell; empty outside the grid.
    std::string Cell(GridCell cell) const;
    int ColumnCount() const { return columns_; }
    int RowCount() const { return rows_; }
    // The cells reported changed since Watch, in order.
    const std::vector<GridCell>& Reported() const { return reported_; }
    // How often a new size was reported since Watch.
    int Resizes() const { return resizes_; }

    void CellChanged(GridCell cell) override;
    void SizeChanged() override;

    std::string Text() const override { return order_; }
    void SetOrderText(std::string text) { order_ = std::move(text); }

private:
    void ReadAll();

    const Worksheet* worksheet_ = nullptr;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;  // row-major
    std::vector<GridCell> reported_;
    int resizes_ = 0;
    std::string order_ = std::to_string(kOrder);
};

}  // namespace engine
