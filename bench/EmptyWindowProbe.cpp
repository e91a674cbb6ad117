// The floor for the start-up probe: an empty Qt window of the same size,
// built with the same flags, ending the process at its first paint.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1117, 521);
    EndAtFirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return application.exec();
}
