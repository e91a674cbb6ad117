// The window after 1 MiB texts were pasted 200 times into the 16 cells in
// turn, each time another text, the grid painted after each paste:
//   UndoMemoryProbe full    the history keeps its steps (up to its bound)
//   UndoMemoryProbe empty   the history is emptied after every paste
// Run under run-alternately, the two give the peak resident memory of the
// same window with its history full and empty.

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "WindowParts.h"
#include "app/Application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool keep = argc == 2 && std::strcmp(argv[1], "full") == 0;
    if (!keep && !(argc == 2 && std::strcmp(argv[1], "empty") == 0)) {
        std::fprintf(stderr, "usage: %s full|empty\n", argv[0]);
        return 2;
    }
    app::Application application(argc, argv);
    ui::TForm1 form(application);
    form.show();
    QCoreApplication::processEvents();

    constexpr int kPastes = 200;
    constexpr int kCellBytes = 1 << 20;
    for (int paste = 1; paste <= kPastes; ++paste) {
        QString text = QString::number(paste);
        text += QString(kCellBytes - text.size(), u'x');
        QGuiApplication::clipboard()->setText(text);
        const int cell = (paste - 1) % 16;
        bench::Grid(form).setCurrentIndex(bench::Grid(form).IndexOf({cell % 4 + 1, cell / 4 + 1}));
        bench::PasteAction(form).trigger();
        bench::Grid(form).viewport()->repaint();
        if (!keep) ui::TForm1Peer::ForgetHistory(form);
    }

    const ui::UndoHistory& history = form.History();
    const bool full = history.Bytes() <= engine::WorksheetHistory::kByteLimit &&
                      history.Bytes() > engine::WorksheetHistory::kByteLimit - 2 * kCellBytes;
    bool filled = true;
    for (int cell = 0; cell < 16; ++cell) {
        const QString text = bench::Grid(form).CellText({cell % 4 + 1, cell / 4 + 1});
        filled = filled && text.size() == kCellBytes;
    }
    if (!filled || (keep ? !full : history.Steps() != 0)) {
        std::fprintf(stderr, "the history holds %zu steps of %zu bytes\n", history.Steps(),
                     history.Bytes());
        return 1;
    }
    return 0;
}
