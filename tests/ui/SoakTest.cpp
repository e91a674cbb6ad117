// Thousands of random actions on the real window, from a fixed seed: typing
// and pasting all kinds of text into cells, the row buttons, "Вычислить",
// "Зачистка", the random fill, resizes and the menu commands with their
// dialogs answered. After every action the window must be alive, its panes
// must hold what the same actions give on an in-memory worksheet, and the
// action must not have spun: a hang detector that counts the processor time
// the action used, which grows with its work and not with the load of the
// machine, so that a busy machine cannot trip it.

#include <QClipboard>
#include <QElapsedTimer>
#include <QTextDocument>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "MemoryWorksheet.h"
#include "WindowTest.h"
#include "engine/EngineError.h"
#include "ui/Painting.h"

using window_test::SeenBox;

namespace {

constexpr int kActions = 3000;
// Far beyond any action's work, under the sanitizers too: an action that
// uses a minute of processor time has hung.
constexpr qint64 kActionProcessorBoundMs = 60000;

// The processor time this process has used, in milliseconds.
qint64 ProcessorMs() { return static_cast<qint64>(std::clock()) * 1000 / CLOCKS_PER_SEC; }

// The same worksheet in memory: what the window's panes must show.
struct Model : engine::MemoryWorksheet {
    Model() { worksheet.InitializeWorksheet(); }

    // The message the window's error box must show, if the model fails.
    std::optional<QString> Compute() {
        const engine::ComputeOutcome outcome = worksheet.Compute();
        if (!outcome.error) return std::nullopt;
        return app::Application::ErrorBoxText(QString::fromStdString(outcome.error->Message()));
    }
};

// A pane's text as the document holds it: every line break, and every lone
// carriage return or line feed a cell brought along, is a block break.
QString AsDocument(const std::string& paneText) {
    QString text = QString::fromStdString(paneText);
    text.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
    text.replace(u'\r', QChar::ParagraphSeparator);
    text.replace(u'\n', QChar::ParagraphSeparator);
    return text;
}

}  // namespace

class SoakTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void thousandsOfRandomActions();

private:
    QString ShortText();
    QString LongText();
    // Clicks `widget` and reports the modal box it opened, answered with Enter.
    [[nodiscard]] bool ClickAndAnswer(QWidget* widget, std::optional<SeenBox>& box);
    [[nodiscard]] bool CheckPanes(int action);

    std::mt19937 random_{20261222};
    Model model_;
    std::map<QString, int> counts_;
    // The action that used the most processor time, and how much.
    std::pair<QString, qint64> slowest_;
};

QString SoakTest::ShortText() {
    static const QStringList samples = {"7",
                                        "-12",
                                        "0.5",
                                        "1e3",
                                        "2.5E-7",
                                        " 42 ",
                                        "1E4932",
                                        "1E4933",
                                        "-.",
                                        ".",
                                        "9999999999999999999",
                                        "1E5000",
                                        "5e+",
                                        "1 000",
                                        "abc",
                                        "<b>x</b>",
                                        "<img src=a.png>",
                                        "שלום",
                                        "مرحبا 12",
                                        "e\u0301",
                                        "1\u0301",
                                        "∑",
                                        "😀",
                                        "0,5",
                                        "+",
                                        "",
                                        "1E-4999",
                                        "1E3000",
                                        "-0"};
    QString text = samples[static_cast<qsizetype>(random_() % samples.size())];
    if (random_() % 4 == 0) text += samples[static_cast<qsizetype>(random_() % samples.size())];
    return text;
}

QString SoakTest::LongText() {
    switch (random_() % 4) {
        case 0:
            return QString(50 * 1024, u' ') + "7" + QString(50 * 1024, u' ');
        case 1:
            return QString(100 * 1024, u'9');
        case 2:
            return QStringLiteral("\t1\x01\x02\x1b[0m\x7f");
        default: {
            QString text;
            for (int k = 0; k < 100 * 1024; ++k)
                text += QChar(static_cast<char16_t>(0x20 + random_() % 0x2000));
            return text;
        }
    }
}

bool SoakTest::ClickAndAnswer(QWidget* widget, std::optional<SeenBox>& box) {
    return BoxIfShownBy([this, widget] { Click(widget); }, box);
}

bool SoakTest::CheckPanes(int action) {
    const auto check = [action](const QPlainTextEdit* pane, const engine::MemoryPane& expected) {
        if (pane->document()->toRawText() == AsDocument(expected.Text())) return true;
        qWarning("action %d: %s holds\n%s\nexpected\n%s", action, qPrintable(pane->objectName()),
                 qPrintable(pane->toPlainText().left(400)),
                 qPrintable(QString::fromStdString(expected.Text()).left(400)));
        return false;
    };
    return window_test::Holds([&] {
        QVERIFY(check(&MinorsPane(), model_.minors));
        QVERIFY(check(&ComplementsPane(), model_.complements));
        QVERIFY(check(&AnswerPane(), model_.answer));
    });
}

void SoakTest::thousandsOfRandomActions() {
    QElapsedTimer total;
    total.start();
    for (int action = 0; action < kActions; ++action) {
        const qint64 processorStart = ProcessorMs();
        const int column = 1 + static_cast<int>(random_() % 4);
        const int row = 1 + static_cast<int>(random_() % 4);
        const auto choice = static_cast<unsigned>(random_() % 100);
        QString kind;
        if (choice < 30) {
            kind = "type";
            const QString text = ShortText();
            ClickCell(column, row);
            QTest::keyClick(&Grid(), Qt::Key_F2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            if (text.isEmpty()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            window_test::TypeText(text);
            // Sometimes the edit is left open for the next action.
            const auto finish = static_cast<unsigned>(random_() % 3);
            if (finish == 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (finish == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(CellText(column, row), text);
        } else if (choice < 32) {
            kind = "paste";
            const QString text = LongText();
            ClickCell(column, row);
            QTest::keyClick(&Grid(), Qt::Key_F2);
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (choice < 57) {
            kind = "row button";
            const int chosen = 1 + static_cast<int>(random_() % 8);
            std::optional<SeenBox> box;
            QVERIFY(ClickAndAnswer(RowButton(chosen), box));
            QVERIFY(!box.has_value());
            model_.worksheet.RowSelect(static_cast<engine::RowNumber>(chosen));
        } else if (choice < 72) {
            kind = "compute";
            // The model sees the cells as the window holds them.
            for (int r = 1; r <= 4; ++r) {
                for (int c = 1; c <= 4; ++c) {
                    const QString shown = Grid().CellText({c, r});
                    model_.worksheet.SetCell({c, r}, shown.toStdString());
                }
            }
            const std::optional<QString> failure = model_.Compute();
            std::optional<SeenBox> box;
            QVERIFY(ClickAndAnswer(&ComputeButton(), box));
            QCOMPARE(box.has_value(), failure.has_value());
            if (box) {
                QCOMPARE(box->text, *failure);
                QCOMPARE(box->format, Qt::PlainText);
                QCOMPARE(box->icon, QMessageBox::Critical);
            }
        } else if (choice < 77) {
            kind = "clear";
            std::optional<SeenBox> box;
            QVERIFY(ClickAndAnswer(&ClearButton(), box));
            QVERIFY(!box.has_value());
            model_.worksheet.ClearWorksheet();
        } else if (choice < 82) {
            kind = "random fill";
            std::optional<SeenBox> box;
            QVERIFY(ClickAndAnswer(&RandomFillButton(), box));
            QVERIFY(!box.has_value());
            for (int r = 1; r <= 4; ++r) {
                for (int c = 1; c <= 4; ++c) {
                    const QString digit = Grid().CellText({c, r});
                    QVERIFY2(digit.size() == 1 && digit[0] >= u'0' && digit[0] <= u'8',
                             qPrintable(digit));
                }
            }
        } else if (choice < 90) {
            kind = "resize";
            const QSize outer(600 + static_cast<int>(random_() % 1000),
                              200 + static_cast<int>(random_() % 700));
            const QSize frame = Form().frameGeometry().size() - Form().size();
            Form().resize(outer - frame);
            QCOMPARE(Panel().pos(),
                     ui::CentredPanelPosition(Form().frameGeometry().size(), Panel().size()));
        } else if (choice < 97) {
            kind = "font";
            QAction* const commands[] = {&MinorsFontItem(), &ComplementsFontItem(),
                                         &MatrixFontItem(), &AnswerFontItem()};
            const bool confirm = random_() % 2 == 0;
            const int size = 6 + static_cast<int>(random_() % 30);
            const int colour = static_cast<int>(random_() % 16);
            AnswerNextModal([=](QWidget* dialog) {
                window_test::Child<QComboBox>(*dialog, QStringLiteral("SizeBox"))
                    .setCurrentText(QString::number(size));
                window_test::Child<QComboBox>(*dialog, QStringLiteral("ColourBox"))
                    .setCurrentIndex(colour);
                QTest::keyClick(dialog, confirm ? Qt::Key_Return : Qt::Key_Escape);
            });
            commands[random_() % 4]->trigger();
            QVERIFY(WaitUntilActiveAgain());
        } else {
            kind = "message";
            QAction* const command = random_() % 2 == 0 ? &AboutItem() : &HowItWorksItem();
            SeenBox box;
            QVERIFY(BoxShownBy([command] { command->trigger(); }, box));
            QCOMPARE(box.title, QStringLiteral("||По теореме Лапласса"));
        }
        ++counts_[kind];
        const qint64 processor = ProcessorMs() - processorStart;
        if (processor > slowest_.second) slowest_ = {kind, processor};

        QVERIFY(Form().isVisible());
        QVERIFY(CheckPanes(action));
        QVERIFY2(processor < kActionProcessorBoundMs,
                 qPrintable(QStringLiteral("action %1 (%2) used %3 ms of processor time")
                                .arg(action)
                                .arg(kind)
                                .arg(processor)));
    }
    QStringList summary;
    for (const auto& [kind, count] : counts_)
        summary << QStringLiteral("%1 %2").arg(kind).arg(count);
    qInfo("%d actions in %lld ms (the most processor time: %s, %lld ms): %s", kActions,
          total.elapsed(), qPrintable(slowest_.first), slowest_.second,
          qPrintable(summary.join(u", ")));
}

WINDOW_TEST_MAIN(SoakTest)
#include "SoakTest.moc"
