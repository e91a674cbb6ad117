// Starts the real program window and ends the process at its first paint:
// the start-up time of the program, measured from outside as a whole process.

#include <QEvent>
#include <QObject>
#include <cstdlib>

#include "app/Application.h"
#include "ui/Unit1.h"

namespace {

// Ends the process once the watched widget has painted for the first time.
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
    app::Application application(argc, argv);
    ui::TForm1 form(application);
    EndAtFirstPaint probe;
    form.ClientArea->installEventFilter(&probe);
    form.show();
    return application.exec();
}
