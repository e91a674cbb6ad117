// The menu: the two messages, the four font commands and "Выход".

#include <QCheckBox>
#include <QMenu>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "WindowTest.h"
#include "ui/QtInternals.h"

using window_test::SeenBox;

// Drives the window's menu as a user would and checks what comes of it: menu titles, message
// boxes, font dialogs, Qt's own translated texts and closing. A test that expects a modal dialog
// first hands its answer to AnswerNextModal, then triggers the command, then calls
// WaitUntilActiveAgain before it looks at what the answer recorded or at the panes. The answers
// run inside that exchange and pass findings back through captured locals. The font tests also
// lean on state shared between commands: a dialog opens with the font confirmed last, whichever
// command confirmed it.
class MenuTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    // Qt Test runs these slots in the order declared, and a slot whose name ends in _data supplies
    // the rows for the slot of the same name, so the two must be renamed together.
    void menuHoldsTheCommandsInOrder();
    void messages_data();
    void messages();
    void messageWrapsOnlyBeyondHalfTheScreen();
    void fontConfirmedGoesToItsPane();
    void fontCancelledChangesNothing();
    void fontDialogOpensWithTheDesignFont();
    void fontEffectReachesThePaneAsItself_data();
    void fontEffectReachesThePaneAsItself();
    void fontStyleReopensAsItself_data();
    void fontStyleReopensAsItself();
    void fontSampleShowsTheChosenColour_data();
    void fontSampleShowsTheChosenColour();
    void untouchedFontDialogGivesTheWindowFont_data();
    void untouchedFontDialogGivesTheWindowFont();
    void qtOwnTextsAreRussian();
    void exitClosesTheWindow();

private:
    // Triggers a font command and answers its dialog: picks `family`, `size`
    // and colour entry `colour`, then confirms or cancels.
    [[nodiscard]] bool ChooseFont(QAction* command, const QString& family, int size, int colour,
                                  bool confirm);
    // Triggers a font command and reads the face, size and colour its dialog
    // opens with into `shown`, then cancels it.
    [[nodiscard]] bool FontDialogOpenedBy(QAction* command, QStringList& shown);
};

bool MenuTest::FontDialogOpenedBy(QAction* command, QStringList& shown) {
    // Starting from an empty list means that a dialog which never appears gives a mismatch instead
    // of leftovers from an earlier call.
    shown.clear();
    // The answer has to be in place before trigger() below, because that call is what brings the
    // dialog up. The list is captured by reference, so it must outlive the wait at the end.
    AnswerNextModal([&shown](QWidget* dialog) {
        for (const char* box : {"FaceBox", "SizeBox", "ColourBox"}) {
            shown << window_test::Child<QComboBox>(*dialog, QString::fromLatin1(box)).currentText();
        }
        // Escape comes after the three boxes are read and leaves the dialog without confirming, so
        // looking at it does not alter the font that later commands start from.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    command->trigger();
    // The result is returned rather than checked here: QVERIFY leaves its function with a plain
    // return, which a bool function cannot use, so callers wrap the call in QVERIFY.
    return WaitUntilActiveAgain();
}

void MenuTest::menuHoldsTheCommandsInOrder() {
    QStringList titles;
    for (QAction* item : MenuBar().actions()) titles << item->text();
    // The extra parentheses keep the commas of the braced list from being taken as macro argument
    // separators. Comparing whole lists also catches an added, missing or reordered item.
    QCOMPARE(titles, (QStringList{"Выход", "Настройки", "?"}));
    QStringList settings;
    // Object names are pinned along with the texts because the data-driven tests below find their
    // commands by names such as N6 and N8.
    for (QAction* item : SettingsMenu().actions())
        settings << item->objectName() + "=" + item->text();
    QCOMPARE(settings, (QStringList{"N6=Шрифт миноров", "N7=Шрифт алг д-й", "N8=Шрифт матрицы",
                                    "N9=Шрифт конечного ответа"}));
    QStringList help;
    for (QAction* item : HelpMenu().actions()) help << item->objectName() + "=" + item->text();
    QCOMPARE(help, (QStringList{"N3=О программе", "N4=Как работает"}));
    QCOMPARE(ExitItem().objectName(), QStringLiteral("N1"));
}

void MenuTest::messages_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("lines");
    // The key is stored as a plain int and turned back into a Qt::Key where the row is used.
    QTest::addColumn<int>("closingKey");
    QTest::addRow("about, closed by Enter")
        << "N3"
        << QStringList{
               "Это тестовая прога, пытается вычислить определитель матрицы по теореме Лапласа",
               "Над прогой мучился Ксантомб. У кого есть предложения получше, пишите",
               "author@example.org"}
        << int(Qt::Key_Return);
    // The last three literals have no commas between them and join into one entry, so this message
    // has five lines. messageWrapsOnlyBeyondHalfTheScreen counts on that number.
    QTest::addRow("how it works, closed by Esc")
        << "N4"
        << QStringList{"Для получения результата выделите нужные строки нажатием кнопки =>",
                       "В левом поле выводится минор, его вычисление и значение",
                       "В правом - алгеброические дополнения, степень 1 и знаяение алгебраического",
                       "дополнения с учетом знака!",
                       "В нижнем поле выводится сумма произведений минора на соотв. алг. "
                       "дополнение = "
                       "определитель"}
        << int(Qt::Key_Escape);
}

void MenuTest::messages() {
    QFETCH(QString, command);
    QFETCH(QStringList, lines);
    QFETCH(int, closingKey);
    auto* action = &Child<QAction>(command);
    SeenBox box;
    // The action is captured as a pointer by value, and the box's properties are copied into the
    // local, so they can still be compared after the key has closed the box.
    QVERIFY(BoxShownBy([action] { action->trigger(); }, box, Qt::Key(closingKey)));
    QCOMPARE(box.title, QStringLiteral("||По теореме Лапласса"));
    QCOMPARE(box.text.split(u'\n'), lines);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, 1);
    // Plain text format makes the label show the message literally, with its newlines as line
    // breaks, instead of guessing whether it is rich text.
    QCOMPARE(box.format, Qt::PlainText);
    // The key given in the row must really have closed the box, be it Enter or Esc.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// On the offscreen platform's 800-pixel screen the how-it-works lines of up
// to 640 pixels are longer than half the screen: they wrap at 400 pixels.
void MenuTest::messageWrapsOnlyBeyondHalfTheScreen() {
    const int half = Form().screen()->geometry().width() / 2;
    int widest = 0;
    // A width of -1 and a count of 0 cannot pass the checks below, so an answer that finds no
    // label fails the test.
    int labelWidth = -1;
    int lines = 0;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QLabel* const label = box != nullptr ? ui::qt_internals::MessageBoxLabel(*box) : nullptr;
        if (label == nullptr) return;
        const QFontMetrics metrics = label->fontMetrics();
        // The text is measured line by line, since the width the label needs is that of its
        // longest line and not that of the whole string.
        for (const QString& line : label->text().split(u'\n')) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        labelWidth = label->width();
        // Label height divided by line spacing gives the rows on show, and rounding absorbs a few
        // spare pixels: 92 pixels at a spacing of 13 is 7.08, hence 7 rows.
        lines = qRound(static_cast<double>(label->height()) / metrics.lineSpacing());
        // The key goes last because it closes the box, and the label has to be measured while it
        // is laid out on the screen.
        QTest::keyClick(modal, Qt::Key_Return);
    });
    HowItWorksItem().trigger();
    QVERIFY(WaitUntilActiveAgain());
    QVERIFY2(widest > half, qPrintable(QStringLiteral("%1 <= %2").arg(widest).arg(half)));
    QCOMPARE(labelWidth, half);
    // The message has five lines of its own, so a sixth row can only come from wrapping.
    QVERIFY2(lines > 5, qPrintable(QString::number(lines)));
}

bool MenuTest::ChooseFont(QAction* command, const QString& family, int size, int colour,
                          bool confirm) {
    // Everything is captured by value, so the answer does not depend on the lifetime of the
    // caller's temporaries.
    AnswerNextModal([=](QWidget* dialog) {
        window_test::Child<QComboBox>(*dialog, QStringLiteral("FaceBox")).setCurrentText(family);
        window_test::Child<QComboBox>(*dialog, QStringLiteral("SizeBox"))
            .setCurrentText(QString::number(size));
        // The colour is picked by its position in the list, so the numbers passed by the tests
        // follow the list's order: 1 is maroon, 9 red and 12 blue.
        window_test::Child<QComboBox>(*dialog, QStringLiteral("ColourBox")).setCurrentIndex(colour);
        // The choices are made before either key is pressed, so a cancelled dialog has real
        // changes to throw away.
        QTest::keyClick(dialog, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    command->trigger();
    return WaitUntilActiveAgain();
}

void MenuTest::fontConfirmedGoesToItsPane() {
    QVERIFY(
        ChooseFont(&MinorsFontItem(), QStringLiteral("Liberation Mono"), 14, 12, true));  // blue
    QCOMPARE(MinorsPane().font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(MinorsPane().font().pointSize(), 14);
    QCOMPARE(MinorsPane().palette().color(QPalette::Text), QColor(0, 0, 255));
    // Only the pane of that command changes.
    QCOMPARE(ComplementsPane().font(), Form().font());
    // A pane that was given no font of its own still compares equal to the window's font.
    QCOMPARE(AnswerPane().font(), Form().font());

    QVERIFY(
        ChooseFont(&AnswerFontItem(), QStringLiteral("Liberation Serif"), 10, 1, true));  // maroon
    QCOMPARE(AnswerPane().font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(AnswerPane().palette().color(QPalette::Text), QColor(128, 0, 0));
}

void MenuTest::fontCancelledChangesNothing() {
    QVERIFY(ChooseFont(&ComplementsFontItem(), QStringLiteral("Liberation Mono"), 14, 12, true));
    const QFont chosen = ComplementsPane().font();
    // Face, size and colour all differ from the confirmed ones, so a leak of any of them would
    // show. The true result means that the window became active again, not that a font was
    // confirmed.
    QVERIFY(ChooseFont(&ComplementsFontItem(), QStringLiteral("Liberation Serif"), 30, 9, false));
    QCOMPARE(ComplementsPane().font(), chosen);
    QCOMPARE(ComplementsPane().palette().color(QPalette::Text), QColor(0, 0, 255));

    // The next command opens the dialog with the font confirmed last.
    QStringList shown;
    // A different command is used on purpose: it shows that the starting font is shared and does
    // not belong to one pane.
    QVERIFY(FontDialogOpenedBy(&MinorsFontItem(), shown));
    QCOMPARE(shown, (QStringList{"Liberation Mono", "14", "Синий"}));
    QCOMPARE(MinorsPane().font(), Form().font());
}

// This holds only while no font has been confirmed, since a confirmed one replaces the starting
// choice. The size box shows 8 points although the font behind it is set as 11 pixels, which
// untouchedFontDialogGivesTheWindowFont relies on.
void MenuTest::fontDialogOpensWithTheDesignFont() {
    QStringList shown;
    QVERIFY(FontDialogOpenedBy(&MatrixFontItem(), shown));
    QCOMPARE(shown, (QStringList{"MS Sans Serif", "8", "Черный"}));
}

void MenuTest::fontEffectReachesThePaneAsItself_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");
    // Both flags are expected in each row, so swapping the two effects fails just as losing one
    // does.
    QTest::addRow("underline") << "UnderlineBox" << true << false;
    QTest::addRow("strike-out") << "StrikeOutBox" << false << true;
}

void MenuTest::fontEffectReachesThePaneAsItself() {
    QFETCH(QString, box);
    QFETCH(bool, underline);
    QFETCH(bool, strikeOut);
    AnswerNextModal([box](QWidget* dialog) {
        window_test::Child<QCheckBox>(*dialog, box).setChecked(true);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    ComplementsFontItem().trigger();
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(ComplementsPane().font().underline(), underline);
    QCOMPARE(ComplementsPane().font().strikeOut(), strikeOut);

    // The dialog opens again with that box alone checked.
    QStringList checked;
    AnswerNextModal([&checked](QWidget* dialog) {
        // Searching for check boxes by type rather than by name also catches an effect that was
        // switched on unasked, because the list must equal the single expected name.
        for (const QCheckBox* effect : dialog->findChildren<QCheckBox*>()) {
            if (effect->isChecked()) checked << effect->objectName();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ComplementsFontItem().trigger();
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(checked, QStringList{box});
}

void MenuTest::fontStyleReopensAsItself_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("bold");
    // The four rows cover each combination of the two flags, so a style that maps to the wrong
    // pair cannot go unnoticed.
    QTest::addRow("regular") << "Обычный" << false << false;
    QTest::addRow("italic") << "Курсив" << true << false;
    QTest::addRow("bold") << "Полужирный" << false << true;
    QTest::addRow("bold italic") << "Полужирный курсив" << true << true;
}

// A style confirmed once comes back as itself: the dialog reopens with it,
// and confirming the untouched dialog keeps the pane's font as it was.
void MenuTest::fontStyleReopensAsItself() {
    QFETCH(QString, style);
    QFETCH(bool, italic);
    QFETCH(bool, bold);
    AnswerNextModal([style](QWidget* dialog) {
        window_test::Child<QComboBox>(*dialog, QStringLiteral("StyleBox")).setCurrentText(style);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    ComplementsFontItem().trigger();
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(ComplementsPane().font().italic(), italic);
    QCOMPARE(ComplementsPane().font().bold(), bold);

    QString reopened;
    // This time the dialog is confirmed, not cancelled, so the style travels from the pane's font
    // to the box and back again, and the flags are checked once more after that trip.
    AnswerNextModal([&reopened](QWidget* dialog) {
        reopened = window_test::Child<QComboBox>(*dialog, QStringLiteral("StyleBox")).currentText();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    ComplementsFontItem().trigger();
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(reopened, style);
    QCOMPARE(ComplementsPane().font().italic(), italic);
    QCOMPARE(ComplementsPane().font().bold(), bold);
}

void MenuTest::fontSampleShowsTheChosenColour_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("red") << 9 << QColor(255, 0, 0);
    QTest::addRow("blue") << 12 << QColor(0, 0, 255);
    QTest::addRow("green") << 2 << QColor(0, 128, 0);
}

// The sample's letters are drawn in the colour picked, as they will be in
// the pane, before the dialog is confirmed.
void MenuTest::fontSampleShowsTheChosenColour() {
    QFETCH(int, entry);
    QFETCH(QColor, colour);
    int inColour = -1;
    int inBlack = -1;
    AnswerNextModal([&, entry](QWidget* dialog) {
        // Large letters have strokes thick enough to hold fully covered pixels. Smoothed edges
        // blend with the background and do not match the exact colour.
        window_test::Child<QComboBox>(*dialog, QStringLiteral("SizeBox"))
            .setCurrentText(QStringLiteral("36"));
        window_test::Child<QComboBox>(*dialog, QStringLiteral("ColourBox")).setCurrentIndex(entry);
        const QImage sample =
            window_test::Child<QLabel>(*dialog, QStringLiteral("Sample")).grab().toImage();
        // The counts start at -1 and are zeroed only here, so an answer that never ran cannot pass
        // the check for no black pixels.
        inColour = inBlack = 0;
        for (int y = 0; y < sample.height(); ++y) {
            for (int x = 0; x < sample.width(); ++x) {
                const QColor pixel = sample.pixelColor(x, y);
                // The comparison adds 1 for a match and 0 otherwise.
                inColour += pixel == colour;
                inBlack += pixel == QColor(Qt::black);
            }
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    MinorsFontItem().trigger();
    QVERIFY(WaitUntilActiveAgain());
    QVERIFY2(inColour > 50, qPrintable(QString::number(inColour)));
    // Not one black pixel may remain, which rules out letters drawn partly or wholly in the
    // default colour.
    QCOMPARE(inBlack, 0);
}

void MenuTest::untouchedFontDialogGivesTheWindowFont_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");
    QTest::newRow("minors") << QStringLiteral("N6") << QStringLiteral("Memo1");
    QTest::newRow("matrix") << QStringLiteral("N8") << QStringLiteral("ShMatriza");
    QTest::newRow("answer") << QStringLiteral("N9") << QStringLiteral("Memo3");
}

// The dialog's first font is the window's own, 11 pixels; 8 points would be
// drawn at 10.67 pixels and confirming the untouched dialog would shrink the
// text a little. Only its face may be picked anew: the size stays in pixels.
void MenuTest::untouchedFontDialogGivesTheWindowFont() {
    QFETCH(QString, command);
    QFETCH(QString, target);
    auto* action = &Child<QAction>(command);
    // The target is looked up as a plain QWidget, so one body serves every row whatever the
    // widget's own class.
    auto* widget = &Child<QWidget>(target);
    QCOMPARE(SharedFontDialog().Choice().font.pixelSize(), 11);

    int samplePixels = 0;
    // QFontInfo reports the size of the font actually used for drawing, while QFont::pixelSize()
    // reports the size asked for.
    AnswerNextModal([&samplePixels](QWidget* dialog) {
        samplePixels =
            QFontInfo(window_test::Child<QLabel>(*dialog, QStringLiteral("Sample")).font())
                .pixelSize();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    action->trigger();
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(samplePixels, 11);
    // QFont::pixelSize() is -1 for a font set in points, so this also proves that the size was not
    // converted. Eight points at 96 dots per inch would be 8 * 96 / 72 = 10.67 pixels.
    QCOMPARE(widget->font().pixelSize(), 11);
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), QFontInfo(Form().font()).pixelSize());

    // Another face, the size untouched: still 11 pixels.
    AnswerNextModal([](QWidget* dialog) {
        window_test::Child<QComboBox>(*dialog, QStringLiteral("FaceBox"))
            .setCurrentText(QStringLiteral("Liberation Serif"));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    action->trigger();
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(widget->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(widget->font().pixelSize(), 11);
}

// Qt's own texts, here the panes' standard context menu, come from Qt's
// Russian translation, which the program loads from Qt's translations (on
// Windows the folder beside the program): each item has Cyrillic letters.
void MenuTest::qtOwnTextsAreRussian() {
    // createStandardContextMenu() hands ownership to the caller. The smart pointer frees the menu
    // even when a QVERIFY in the loop leaves the function early.
    const std::unique_ptr<QMenu> menu(AnswerPane().createStandardContextMenu());
    int items = 0;
    for (const QAction* action : menu->actions()) {
        // Separators carry no text and would fail the letter check.
        if (action->isSeparator()) continue;
        ++items;
        const QString text = action->text();
        QVERIFY2(
            std::any_of(text.begin(), text.end(),
                        [](QChar c) { return c.unicode() >= 0x0410 && c.unicode() <= 0x044F; }),
            qPrintable(text));
    }
    // Without this an empty menu would pass, as the loop would have checked nothing.
    QVERIFY(items > 0);
}

void MenuTest::exitClosesTheWindow() {
    QVERIFY(Form().isVisible());
    // Visibility is checked straight after the trigger with no wait, so the window has to close
    // within the call itself.
    ExitItem().trigger();
    QVERIFY(!Form().isVisible());
}

// The class with Q_OBJECT is defined in a source file, so moc's output has to be included here,
// after the definition it refers to.
WINDOW_TEST_MAIN(MenuTest)
#include "MenuTest.moc"
