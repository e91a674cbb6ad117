#pragma once

// The main of a benchmark program that drives the real window: the
// application object and one shown window on the offscreen platform (unless
// QT_QPA_PLATFORM says otherwise), handed to the benchmarks through `form`.

#include <QCoreApplication>

#include "BenchmarkMain.h"
#include "app/Application.h"
#include "ui/Unit1.h"

namespace bench {

inline int RunWindowBenchmarks(int& argc, char** argv, ui::TForm1*& form) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);
    ui::TForm1 window(application);
    window.show();
    // On screen and painted once, so that a repaint draws the cells.
    QCoreApplication::processEvents();
    form = &window;
    const int status = RunBenchmarks(argc, argv);
    form = nullptr;
    return status;
}

}  // namespace bench
