/*
 * Runs the window's event loop; the application object is built first and destroyed last.
 */
#include "app/Application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    app::Application application(argc, argv);
    ui::TForm1 form(application);
    form.show();
    return application.exec();
}
