// Starts the real program window and ends the process at its first paint:
// the start-up time of the program, measured from outside as a whole process.

#include "EndAtFirstPaint.h"
#include "WindowParts.h"
#include "app/Application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    ui::TForm1 form(application);
    EndAtFirstPaint probe;
    bench::ClientArea(form).installEventFilter(&probe);
    form.show();
    return application.exec();
}
