#pragma once

#include <QApplication>

#include "ui/ApplicationObject.h"

namespace app {

// The application object: the program title, the fonts the window is
// designed for, and the central display of failures.
class Application final : public QApplication, public ui::ApplicationObject {
    Q_OBJECT

public:
    // Qt's own command-line options are not read: the program takes none.
    explicit Application(int& argc, char** argv);

    QString Title() const override { return title_; }

    // The error box: the title as caption, the error icon, one OK button.
    void ShowError(std::string_view message) override;

    // The last net: an exception that escaped a handler is shown, not fatal.
    bool notify(QObject* receiver, QEvent* event) override;

    // The message as the error box shows it: with a full stop appended when
    // its last character comes after "." in character order.
    static QString ErrorBoxText(const QString& message);

private:
    QString title_;
};

}  // namespace app
