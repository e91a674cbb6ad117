#include "app/Application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ui/FormTexts.h"
#include "ui/Icons.h"
#include "ui/Messages.h"
#include "ui/Utf8Text.h"

namespace app {
namespace {

int argumentCount = 1;

// The faces the window is designed with: "Times New Roman" is mapped to
// Liberation Serif by fontconfig already; "MS Sans Serif" has no alias and
// would fall back to a wider face.
void SubstituteDesignFonts() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

// Qt's own texts (context menus, standard buttons, the print and file
// dialogs) in Russian whatever the user's language, as every other text of
// the window; English where Qt's translations are not installed.
void LoadQtTranslations(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

// Blocks of a long cell text's size (a paste, the undo history's copies, the
// texts the window shows of it) are taken from the system and given back one
// by one. Else, once such a block is freed, the allocator serves them from its
// heap, where the history's long-lived texts between a paste's passing copies
// leave holes that stay resident: some 10 MiB with the history at its bound.
void GiveLongTextsBackAtOnce() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

Application::Application(int& /*argc*/, char** argv)
    : QApplication(argumentCount, argv), title_(ui::ToQString(ui::text::kApplicationTitle)) {
    GiveLongTextsBackAtOnce();
    // The name of the installed desktop entry: the window's WM_CLASS and its
    // desktop file name, by which task bars find the entry's icon and title.
    setApplicationName(QStringLiteral("org.example.laplace_determinant"));
    setDesktopFileName(QStringLiteral("org.example.laplace_determinant"));
    SubstituteDesignFonts();
    LoadQtTranslations(*this);
    setWindowIcon(ui::DeterminantSignIcon());
}

namespace {

// By design: the full stop follows any last character that orders after "."
// (letters, digits), and none follows ".", ")", "!" or a blank; pinned by
// `ComputeTest::errorBoxAddsAFullStopAfterLaterCharacters`.
bool TakesFullStop(const QString& message) {
    return !message.isEmpty() && message.back() > QLatin1Char('.');
}

}  // namespace

QString Application::ErrorBoxText(const QString& message) {
    if (TakesFullStop(message)) return message + u'.';
    return message;
}

void Application::ShowError(std::string_view message) {
    // The message's last character decides, converted alone.
    const std::optional<std::size_t> last =
        message.empty() ? std::nullopt : ui::CharacterStartBefore(message, message.size() - 1);
    const bool fullStop = TakesFullStop(ui::ToQString(last ? message.substr(*last) : message));
    ui::ShowMessageBox(QMessageBox::Critical, title_, message,
                       fullStop ? QStringLiteral(".") : QString());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
    return false;
}

}  // namespace app
