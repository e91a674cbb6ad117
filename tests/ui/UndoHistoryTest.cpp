// The history's bounds on a worksheet held in memory, with steps far larger
// than a window test could paint in reasonable time.

#include <QTest>
#include <string>

#include "engine/MemoryMatrix.h"
#include "engine/MemoryPane.h"
#include "engine/Worksheet.h"
#include "ui/UndoHistory.h"

class UndoHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aStepBeyondTheByteBoundIsKeptAlone();

private:
    engine::MemoryMatrix matrix_;
    engine::MemoryPane minors_;
    engine::MemoryPane complements_;
    engine::MemoryPane answer_;
    engine::Worksheet worksheet_{{matrix_, matrix_, matrix_, minors_, complements_, answer_}};
};

void UndoHistoryTest::init() { worksheet_.ClearWorksheet(); }

void UndoHistoryTest::aStepBeyondTheByteBoundIsKeptAlone() {
    ui::UndoHistory history(worksheet_);
    const std::string big(ui::UndoHistory::kByteLimit, 'x');
    history.Record([this] { worksheet_.RowSelect(2); });
    history.Record([&] { worksheet_.PasteBlock(1, 1, {{big}}); });
    // "0" and the big text: one byte over the bound. The newest step stays.
    QCOMPARE(history.Steps(), 1);
    QCOMPARE(history.Bytes(), big.size() + 1);
    history.Undo();
    QCOMPARE(matrix_.Cell(1, 1), std::string("0"));
    QCOMPARE(worksheet_.FirstRow(), 2);  // the row press is gone from the history
    history.Redo();
    QVERIFY(matrix_.Cell(1, 1) == big);

    // The next step, however small, pushes the oldest out.
    history.Record([this] { worksheet_.RowSelect(3); });
    QCOMPARE(history.Steps(), 1);
    QCOMPARE(history.Bytes(), std::size_t{0});
    history.Undo();
    QCOMPARE(worksheet_.SecondRow(), 0);
    QVERIFY(matrix_.Cell(1, 1) == big);
}

QTEST_GUILESS_MAIN(UndoHistoryTest)
#include "UndoHistoryTest.moc"
