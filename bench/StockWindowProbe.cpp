// The floor for the start-up probe: a stock Qt window holding the same kinds
// of widgets as the program's window, with the same texts, faces, sizes and
// places, but no program logic (no worksheet, no drawn gradient, cells or
// icons, no handlers). Built with the same flags, it ends the process at its
// first paint. What the program takes beyond it is its own doing.

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "EndAtFirstPaint.h"
#include "ui/FormTexts.h"

namespace {

QString Text(const char* text) { return QString::fromUtf8(text); }

QFont PixelFont(const char* family, int pixels) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

template <typename Widget>
Widget* Place(Widget* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The two upper panes show both scroll bars and keep long lines whole; the
// answer pane shows none and wraps.
QPlainTextEdit* Pane(QWidget* parent, int left, int top, int width, int height, bool scrolling) {
    auto* pane = Place(new QPlainTextEdit(parent), left, top, width, height);
    const Qt::ScrollBarPolicy bars = scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    pane->setHorizontalScrollBarPolicy(bars);
    pane->setVerticalScrollBarPolicy(bars);
    pane->setLineWrapMode(scrolling ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    return pane;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The same faces as the program's window.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    const QFont serif = PixelFont("Times New Roman", 16);

    QMainWindow window;
    window.setWindowTitle(Text(ui::text::kCaption));
    window.setFont(PixelFont("MS Sans Serif", 11));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);

    auto* panel = Place(new QFrame(client), 56, 48, 1001, 374);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    Place(new QLabel(Text(ui::text::kOrderLabel), panel), 161, 8, 24, 13);
    Place(new QLineEdit(Text(ui::text::kOrder), panel), 200, 5, 25, 21)->setReadOnly(true);
    Place(new QSpinBox(panel), 225, 5, 16, 21)->hide();
    Place(new QPushButton(Text(ui::text::kClear), panel), 598, 4, 75, 23);
    auto* iconButton = Place(new QPushButton(Text(ui::text::kRandomFill), panel), 961, 4, 25, 25);
    QPixmap face(18, 18);
    face.fill(Qt::darkGreen);
    iconButton->setIcon(QIcon(face));
    iconButton->setIconSize(QSize(18, 18));
    Place(new QLabel(Text(ui::text::kMinorsLabel), panel), 68, 30, 59, 19)->setFont(serif);
    Place(new QLabel(Text(ui::text::kComplementsLabel), panel), 231, 30, 115, 19)->setFont(serif);
    Pane(panel, 8, 48, 180, 320, true);
    Pane(panel, 198, 48, 180, 320, true);

    auto* grid = Place(new QTableWidget(5, 5, panel), 399, 31, 589, 229);
    grid->setFont(serif);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(65);
    grid->verticalHeader()->setDefaultSectionSize(25);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const bool fixed = row == 0 || column == 0;
            grid->setItem(row, column,
                          new QTableWidgetItem(fixed ? QString() : QStringLiteral("0")));
        }
    }
    for (int row = 1; row <= 8; ++row) {
        Place(new QPushButton(Text(ui::text::kChooseRow), panel), 401, 33 + 25 * row, 64, 25);
    }
    Place(new QPushButton(Text(ui::text::kCompute), panel), 401, 266, 78, 25);
    Pane(panel, 400, 296, 593, 73, false);

    QMenuBar* menu = window.menuBar();
    menu->addAction(Text(ui::text::kMenuExit));
    QMenu* settings = menu->addMenu(Text(ui::text::kMenuSettings));
    for (const char* item : {ui::text::kMenuMinorsFont, ui::text::kMenuComplementsFont,
                             ui::text::kMenuMatrixFont, ui::text::kMenuAnswerFont}) {
        settings->addAction(Text(item));
    }
    QMenu* help = menu->addMenu(Text(ui::text::kMenuHelp));
    help->addAction(Text(ui::text::kMenuAbout));
    help->addAction(Text(ui::text::kMenuHowItWorks));

    window.resize(1117, 521);
    EndAtFirstPaint probe;
    client->installEventFilter(&probe);
    window.show();
    return application.exec();
}
