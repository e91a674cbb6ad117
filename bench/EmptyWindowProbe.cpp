// The floor for the start-up probe: an empty Qt window of the same size,
// built with the same flags, ending the process at its first paint.

#include <QApplication>
#include <QWidget>

#include "EndAtFirstPaint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1117, 521);
    EndAtFirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return application.exec();
}
