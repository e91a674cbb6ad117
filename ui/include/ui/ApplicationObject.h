#pragma once

#include <QString>

namespace ui {

// What the window needs of the application object: the program title, which
// is the caption of every message window, and the one place that shows a
// failure to the user.
class ApplicationObject {
public:
    virtual QString Title() const = 0;
    virtual void ShowException(const QString& message) = 0;

protected:
    ~ApplicationObject() = default;
};

}  // namespace ui
