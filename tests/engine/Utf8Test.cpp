// The one UTF-8 reader that the decimal separator, the pasted blocks and the
// solution's writers share.

#include <gtest/gtest.h>

#include <string>

#include "NamedRows.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

using named_rows::PrintTo;

struct Utf8Case {
    const char* name;
    // Built from a literal without a length, so a zero byte inside it would cut the text short.
    std::string text;
    char32_t codePoint;
    // Bytes the character takes up: 1 for a bad sequence however many bytes it has, so
    // "\xED\xA0\x80" expects 1, and 0 only for the empty text.
    std::size_t length;
    // Tells a bad byte from a properly encoded U+FFFD, which has the same code point.
    bool wellFormed;
};

class Utf8Characters : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Characters, ReadAsOneCharacterOrOneBadByte) {
    // Only the start of the text is decoded: "7x" gives '7' with length 1.
    const Utf8Character read = DecodeUtf8(GetParam().text);
    EXPECT_EQ(read.codePoint, GetParam().codePoint);
    EXPECT_EQ(read.length, GetParam().length);
    EXPECT_EQ(read.wellFormed, GetParam().wellFormed);
}

// Literals are split before a digit because a hex escape takes in every hex digit that follows. D9
// AB decodes as 0x19 * 64 + 0x2B = 0x066B; C1 BF would give 0x7F, which fits in one byte, hence
// overlong.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Characters,
    ::testing::Values(Utf8Case{"Ascii", "7x", U'7', 1, true},
                      Utf8Case{"TwoBytes", "\u0436!", 0x0436, 2, true},
                      Utf8Case{"ArabicSeparator",
                               "\xD9\xAB"
                               "5",
                               0x066B, 2, true},
                      Utf8Case{"ThreeBytes", "\u2212", 0x2212, 3, true},
                      Utf8Case{"FourBytes", "\U0001F600", 0x1F600, 4, true},
                      Utf8Case{"StrayContinuation", "\x80", 0xFFFD, 1, false},
                      Utf8Case{"OverlongTwoBytes", "\xC1\xBF", 0xFFFD, 1, false},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", 0xFFFD, 1, false},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", 0xFFFD, 1, false},
                      Utf8Case{"BeyondU10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 1, false},
                      Utf8Case{"CutShort", "\xD9", 0xFFFD, 1, false},
                      Utf8Case{"MissingContinuation",
                               "\xE2\x88"
                               "1",
                               0xFFFD, 1, false},
                      Utf8Case{"Empty", "", 0, 0, false}),
    named_rows::RowName);

}  // namespace
}  // namespace engine
