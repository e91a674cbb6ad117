// Text between the engine's UTF-8 and the widgets' QString: every character
// kept both ways, embedded NULs included; bytes that are no UTF-8 read as
// U+FFFD and a lone surrogate half written as "?", as Qt's own conversions of
// std::string do.

#include <QTest>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Utf8Text.h"

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// The view's own length is passed on, so a NUL inside the units does not end the string early.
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
    void cutsAtACharacterStart_data();
    void cutsAtACharacterStart();
};

void Utf8TextTest::readsUtf8_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("text");
    // The bytes are copied by size, not up to the first NUL, which the EmbeddedNul row relies on.
    const auto row = [](const char* name, const std::string& utf8, const QString& text) {
        QTest::addRow("%s", name) << QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()))
                                  << text;
    };
    row("Empty", "", QString());
    row("Ascii", "-12.5E3", QStringLiteral("-12.5E3"));
    row("Cyrillic", "Миноры", QStringLiteral("Миноры"));
    // U+1D7D9 takes four UTF-8 bytes but two UTF-16 units: 0xD800 + 0x35 and 0xDC00 + 0x3D9.
    row("OutsideTheBmp", "\xF0\x9D\x9F\x99", Units(u"\xD835\xDFD9"));
    // An octal escape ends after three digits, so this is '1', NUL, '2'. Without the suffixes both
    // literals would be cut to "1".
    row("EmbeddedNul", "1\0002"s, Units(u"1\0002"sv));
    row("StrayContinuationByte", "1\2002", Units(u"1\uFFFD2"));
    row("ByteNeverInUtf8", "\xFF", Units(u"\xFFFD"));
    // The third byte is missing, and each of the two present gives its own U+FFFD.
    row("TruncatedSequence", "\xE2\x82", Units(u"\xFFFD\xFFFD"));
    // C0 AF would spell '/' (0x2F) in two bytes where one is enough, so it is rejected rather than
    // read as a slash.
    row("OverlongSlash", "\xC0\xAF", Units(u"\xFFFD\xFFFD"));
}

// A cell that holds U+FEFF before its number shows it: QString::fromUtf8
// would take it for a byte order mark and drop it, and the grid would show
// "7" for a cell that "Вычислить" refuses.
void Utf8TextTest::aLeadingByteOrderMarkIsKept() {
    QCOMPARE(ui::ToQString("\xEF\xBB\xBF"
                           "7"),
             QString(QChar(0xFEFF)) + QStringLiteral("7"));
    QCOMPARE(ui::ToUtf8(ui::ToQString("\xEF\xBB\xBF"
                                      "7")),
             std::string("\xEF\xBB\xBF"
                         "7"));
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
    // The explicit 3 keeps the bytes after the NUL.
    QTest::addRow("EmbeddedNul") << Units(u"1\0002"sv) << QByteArray("1\0002", 3);
    QTest::addRow("LoneFirstHalf") << Units(u"1\xD835") << QByteArray("1?");
    // A hex escape has no length limit: a plain 1 after \xDFD9 would be read as a fifth digit,
    // hence \x31.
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
    // This fromUtf8 stops at the NUL, so a conversion that used the whole array size would come
    // out one character longer and fail.
    QCOMPARE(ui::ToQString(kWords), QString::fromUtf8(kWords));
    // The array's closing NUL is no part of the text.
    QCOMPARE(ui::ToQString(kWords), QStringLiteral("Строка %1, столбец %2"));
}

void Utf8TextTest::cutsAtACharacterStart_data() {
    QTest::addColumn<QByteArray>("utf8");
    const auto row = [](const char* name, const std::string& utf8) {
        QTest::addRow("%s", name) << QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    row("OneToFourBytes",
        "1ж中\xF0\x9D\x9F\x99"
        "2ж中\xF0\x9D\x9F\x99");
    row("LeadingByteOrderMark",
        "\xEF\xBB\xBF"
        "7\xEF\xBB\xBF");
    row("StrayContinuationBytes",
        "1\x80\x80\x80"
        "2\x80"
        "3");
    row("FiveContinuationBytes",
        "1\x80\xBF\x80\xBF\x80"
        "2");
    row("TruncatedSequences",
        "\xE2\x82"
        "1\xF0\x9F\x98"
        "\xF0");
    row("OverlongAndNeverUtf8",
        "\xC0\xAF\xFF"
        "a\xE0\x80\xAF");
    row("SurrogateWrittenAsUtf8",
        "\xED\xA0\xBD\xED\xB8\x80"
        "x");
}

// A text cut where the helpers say, its two sides converted apart, reads as
// the whole converted at once: whatever bytes are at the cut.
void Utf8TextTest::cutsAtACharacterStart() {
    QFETCH(QByteArray, utf8);
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const QString whole = ui::ToQString(text);
    const auto continuations = [text](std::size_t from) {
        return from + 4 <= text.size() && from > 0 &&
               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                           text.begin() + static_cast<std::ptrdiff_t>(from + 4), [](char byte) {
                               return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
                           });
    };
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const std::optional<std::size_t> from = ui::CharacterStartFrom(text, at);
        const std::optional<std::size_t> before = ui::CharacterStartBefore(text, at);
        // None only where four continuation bytes follow `at` (end at it).
        QCOMPARE(!from, continuations(at));
        QCOMPARE(!before, at >= 3 && continuations(at - 3));
        if (from) QVERIFY(*from >= at && *from <= at + 3);
        if (before) QVERIFY(*before <= at && *before + 3 >= at);
        for (const std::optional<std::size_t> cut : {from, before}) {
            if (!cut) continue;
            QCOMPARE(ui::ToQString(text.substr(0, *cut)) + ui::ToQString(text.substr(*cut)), whole);
        }
    }
    QCOMPARE(ui::CharacterStartFrom(text, 0), std::optional<std::size_t>(0));
    QCOMPARE(ui::CharacterStartBefore(text, text.size()), std::optional<std::size_t>(text.size()));
}

// The conversions are run without an application object.
QTEST_APPLESS_MAIN(Utf8TextTest)
#include "Utf8TextTest.moc"
