#pragma once

#include <QString>
#include <string_view>

namespace ui {

// What the window needs of the application object: the program title, which
// is the caption of every message window, and the one place that shows a
// failure to the user.
class ApplicationObject {
public:
    virtual QString Title() const = 0;
    // The message is UTF-8, the engine's: a message quoting a long cell is
    // converted only as far as the box shows it.
    virtual void ShowError(std::string_view message) = 0;

protected:
    ~ApplicationObject() = default;
};

}  // namespace ui
