// Text between the engine's UTF-8 and the widgets' QString: every character
// kept both ways, embedded NULs included; bytes that are no UTF-8 read as
// U+FFFD and a lone surrogate half written as "?", as Qt's own conversions of
// std::string do.

#include <QTest>

#include <string>
#include <string_view>

#include "ui/Utf8Text.h"

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

QString Units(std::u16string_view units) {
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

}  // namespace

class Utf8TextTest : public QObject {
    Q_OBJECT

private slots:
    void readsUtf8_data();
    void readsUtf8();
    void writesUtf8_data();
    void writesUtf8();
    void aTextConstantReadsUpToItsEnd();
    void aLeadingByteOrderMarkIsKept();
};

void Utf8TextTest::readsUtf8_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const std::string& utf8, const QString& text) {
        QTest::addRow("%s", name) << QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()))
                                  << text;
    };
    row("Empty", "", QString());
    row("Ascii", "-12.5E3", QStringLiteral("-12.5E3"));
    row("Cyrillic", "Миноры", QStringLiteral("Миноры"));
    row("OutsideTheBmp", "\xF0\x9D\x9F\x99", Units(u"\xD835\xDFD9"));
    row("EmbeddedNul", "1\0002"s, Units(u"1\0002"sv));
    row("StrayContinuationByte", "1\2002", Units(u"1\uFFFD2"));
    row("ByteNeverInUtf8", "\xFF", Units(u"\xFFFD"));
    row("TruncatedSequence", "\xE2\x82", Units(u"\xFFFD\xFFFD"));
    row("OverlongSlash", "\xC0\xAF", Units(u"\xFFFD\xFFFD"));
}

// A cell that holds U+FEFF before its number shows it: QString::fromUtf8
// would take it for a byte order mark and drop it, and the grid would show
// "7" for a cell that "Вычислить" refuses.
void Utf8TextTest::aLeadingByteOrderMarkIsKept() {
    QCOMPARE(ui::ToQString("\xEF\xBB\xBF" "7"), QString(QChar(0xFEFF)) + QStringLiteral("7"));
    QCOMPARE(ui::ToUtf8(ui::ToQString("\xEF\xBB\xBF" "7")), std::string("\xEF\xBB\xBF" "7"));
}

void Utf8TextTest::readsUtf8() {
    QFETCH(QByteArray, utf8);
    QFETCH(QString, text);
    const std::string bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    QCOMPARE(ui::ToQString(bytes), text);
    QCOMPARE(ui::ToQString(bytes), QString::fromStdString(bytes));
}

void Utf8TextTest::writesUtf8_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addRow("Empty") << QString() << QByteArray();
    QTest::addRow("ThreeScripts") << QStringLiteral("ё٫€")
                                  << QByteArray("\xD1\x91\xD9\xAB\xE2\x82\xAC");
    QTest::addRow("OutsideTheBmp") << Units(u"\xD835\xDFD9") << QByteArray("\xF0\x9D\x9F\x99");
    QTest::addRow("EmbeddedNul") << Units(u"1\0002"sv) << QByteArray("1\0002", 3);
    QTest::addRow("LoneFirstHalf") << Units(u"1\xD835") << QByteArray("1?");
    QTest::addRow("LoneSecondHalf") << Units(u"\xDFD9\x31") << QByteArray("?1");
}

void Utf8TextTest::writesUtf8() {
    QFETCH(QString, text);
    QFETCH(QByteArray, utf8);
    const std::string bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    QCOMPARE(ui::ToUtf8(text), bytes);
    QCOMPARE(ui::ToUtf8(text), text.toStdString());
}

void Utf8TextTest::aTextConstantReadsUpToItsEnd() {
    static constexpr char kWords[] = "Строка %1, столбец %2";
    QCOMPARE(ui::ToQString(kWords), QString::fromUtf8(kWords));
    // The array's closing NUL is no part of the text.
    QCOMPARE(ui::ToQString(kWords), QStringLiteral("Строка %1, столбец %2"));
}

QTEST_APPLESS_MAIN(Utf8TextTest)
#include "Utf8TextTest.moc"
