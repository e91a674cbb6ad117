#pragma once

#include <QEvent>
#include <QObject>
#include <cstdlib>

// Ends the process as soon as the watched widget has painted its first
// frame, without tearing anything down: what a start-up probe measures is
// process start to first paint.
class EndAtFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};
