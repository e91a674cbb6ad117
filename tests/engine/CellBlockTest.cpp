#include <gtest/gtest.h>

#include "NamedRows.h"
#include "WorksheetFixture.h"
#include "engine/CellBlock.h"
#include "engine/PasteReader.h"

namespace engine {
namespace {

using named_rows::PrintTo;

// The tables fill this aggregate by position, so a member added or moved before the last one
// shifts the values of the rows below. The separator stands last because it alone has a default: a
// row that stops after its cells runs under a point locale, and a row for another locale adds ","
// or the Arabic separator as a fourth value.
struct BlockCase {
    std::string name;
    // Characters outside ASCII are written as UTF-8 bytes in hex escapes. A hex escape swallows
    // every hex digit that follows it, so a literal has to be closed and reopened before a digit
    // or a letter from a to f: "\xE2\x88\x92" "2" is a minus sign and a 2, while "\x922" would be
    // a single escape too large for a char.
    std::string text;
    // The expected texts, not numbers: "4." differs from "4", and "1.5000" keeps its zeros. Rows
    // may differ in length, and {} means no rows at all. The minus sign shows how a text was
    // taken: read as a matrix, U+2212 comes out as "-", while in a text that is no matrix, such as
    // "[1 2)" with that sign in it, a piece keeps the bytes it came with.
    CellBlock cells;
    // The locale's decimal separator.
    std::string separator = ".";
};

// Holds no state of its own, so the rows cannot influence one another. A further notation needs a
// row in one of the tables that instantiate this suite, not another test body.
class ParseCellBlockReads : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ParseCellBlockReads, TheCellsOfTheText) {
    // One comparison covers the number of rows, the number of cells in each and their texts. The
    // separator takes the same route as a locale's text, and FromLocaleText answers with a point
    // for text it does not accept. A mistyped separator in a row would therefore not fail by
    // itself: the row would quietly run under the point locale and could even pass, if its cells
    // are the same there.
    EXPECT_EQ(
        ParseCellBlock(GetParam().text, DecimalSeparator::FromLocaleText(GetParam().separator)),
        GetParam().cells);
}

// Text that is no matrix of numbers: every piece as it came.
INSTANTIATE_TEST_SUITE_P(
    CellTexts, ParseCellBlockReads,
    ::testing::Values(
        BlockCase{"SpreadsheetCopy",
                  "1\t2\t3\t4\n5\t6\t7\t8\n",
                  {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}},
        BlockCase{
            "SpreadsheetKeepsEmptyAndBlankCells", "\t 2 \t\r\n3\t", {{"", " 2 ", ""}, {"3", ""}}},
        BlockCase{"SemicolonLine", "1;2,5; 3;-4", {{"1", "2,5", " 3", "-4"}}},
        // A line with a tab is a spreadsheet row: its semicolons are text.
        BlockCase{"TabsBeforeSemicolons", "1;2\t3", {{"1;2", "3"}}},
        BlockCase{"PrintedMatrix", "   1   2\n  -3   4.5\n", {{"1", "2"}, {"-3", "4.5"}}},
        BlockCase{"BracketedRows", "[[1 2 3]\n [4 5 6]]", {{"1", "2", "3"}, {"4", "5", "6"}}},
        BlockCase{"BracketsWithBlanks", "[ 1  2 ]\r\n[ 3  4 ]", {{"1", "2"}, {"3", "4"}}},
        BlockCase{"OldMacLineBreaks", "1 2\r3 4", {{"1", "2"}, {"3", "4"}}},
        BlockCase{"EmptyLinesSkipped", "\n1\n\n  \n2\n", {{"1"}, {"2"}}},
        BlockCase{"WiderThanTheMatrix", "1 2 3 4 5 6", {{"1", "2", "3", "4", "5", "6"}}},
        BlockCase{"NothingAtAll", "", {}}, BlockCase{"OnlyBrackets", "[[ ]]", {}},
        BlockCase{"WordsInAList", "[[a, 2], [3, 4]]", {{"a,", "2],", "[3,", "4"}}},
        BlockCase{"WordsAmongRows", "Matrix 1:\n4 -2", {{"Matrix", "1:"}, {"4", "-2"}}},
        BlockCase{"UnknownLatex", "\\sqrt{2} & 3", {{"\\sqrt{2}", "&", "3"}}},
        BlockCase{"NumberWithUnit", "4kg 2", {{"4kg", "2"}}}),
    named_rows::RowName);

// The matrix 4 -2 7 1 / 0 3 5 -6 / 2 8 1 9 / -1 4 0 2.
const CellBlock kMatrix = {
    {"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}, {"2", "8", "1", "9"}, {"-1", "4", "0", "2"}};
// The upper left corner of kMatrix. It holds a negative number and a zero but no decimal
// separator, so the same block is the right answer under a point locale and a comma locale.
const CellBlock kSmall = {{"4", "-2"}, {"0", "3"}};
// 1.5 -2 / 0 3.25 as a comma locale writes it.
const CellBlock kCommaDecimals = {{"1,5", "-2"}, {"0", "3,25"}};

// Writes the rows of kMatrix between \begin and \end of the given environment, so the numbers here
// and in kMatrix have to change together. In the resulting text the first three rows end in two
// backslashes and a line break, the last one in a line break alone. The name goes into both \begin
// and \end, which rules out environments with an argument: the column list {rr} of an array would
// be repeated after \end, so LatexArrayBetweenBars spells out its own text.
std::string Latex(const std::string& environment) {
    return "\\begin{" + environment +
           "}\n4 & -2 & 7 & 1 \\\\\n0 & 3 & 5 & -6 \\\\\n2 & 8 & 1 & 9 \\\\\n-1 & 4 & 0 & "
           "2\n\\end{" +
           environment + "}\n";
}

// Each notation gives one cell per number, as if it had been typed.
INSTANTIATE_TEST_SUITE_P(
    MatrixFormats, ParseCellBlockReads,
    ::testing::Values(
        BlockCase{"PythonOneLine", "[[4, -2, 7, 1], [0, 3, 5, -6], [2, 8, 1, 9], [-1, 4, 0, 2]]",
                  kMatrix},
        BlockCase{"PythonOneLineCommaLocale",
                  "[[4, -2, 7, 1], [0, 3, 5, -6], [2, 8, 1, 9], [-1, 4, 0, 2]]", kMatrix, ","},
        // Written with the locale's comma, so that the cells compute as shown.
        BlockCase{"PythonPointsCommaLocale", "[[1.5, -2], [0, 3.25]]", kCommaDecimals, ","},
        BlockCase{"PythonSeveralLines",
                  "[[4, -2, 7, 1],\n [0, 3, 5, -6],\n [2, 8, 1, 9],\n [-1, 4, 0, 2]]\n", kMatrix},
        BlockCase{"JsonWithoutBlanks", "[[4,-2,7,1],[0,3,5,-6],[2,8,1,9],[-1,4,0,2]]", kMatrix},
        BlockCase{"JsonOneNumberALine",
                  "[\n  [\n    4,\n    -2\n  ],\n  [\n    0,\n    3\n  ]\n]\n", kSmall, ","},
        BlockCase{"PrettyPrintedRowsRunOverLines",
                  "[[0.5488135039273248,\n  -0.7151893663724195],\n [0.6027633760716439,\n  "
                  "0.5448831829968969]]",
                  {{"0.5488135039273248", "-0.7151893663724195"},
                   {"0.6027633760716439", "0.5448831829968969"}}},
        BlockCase{"NumpyRepr",
                  "array([[ 4, -2,  7,  1],\n       [ 0,  3,  5, -6],\n       [ 2,  8,  1,  9],\n"
                  "       [-1,  4,  0,  2]])",
                  kMatrix},
        BlockCase{"NumpyFloats", "[[ 4. -2.]\n [ 0.  3.]]", {{"4.", "-2."}, {"0.", "3."}}},
        BlockCase{"CasBraces", "{{4, -2, 7, 1}, {0, 3, 5, -6}, {2, 8, 1, 9}, {-1, 4, 0, 2}}",
                  kMatrix},
        BlockCase{"CasBracesCommaLocale",
                  "{{4, -2, 7, 1}, {0, 3, 5, -6}, {2, 8, 1, 9}, {-1, 4, 0, 2}}", kMatrix, ","},
        BlockCase{"CasCall", "A: matrix([4,-2,7,1],[0,3,5,-6],[2,8,1,9],[-1,4,0,2])", kMatrix},
        BlockCase{"CasPlainText", "(4 | -2 | 7 | 1\n0 | 3 | 5 | -6\n2 | 8 | 1 | 9\n-1 | 4 | 0 | 2)",
                  kMatrix},
        BlockCase{"CasPrettyPrint",
                  "\xE2\x8E\xA1"
                  "4   -2  7  1 \xE2\x8E\xA4\n"
                  "\xE2\x8E\xA2             \xE2\x8E\xA5\n"
                  "\xE2\x8E\xA2"
                  "0   3   5  -6\xE2\x8E\xA5\n"
                  "\xE2\x8E\xA2             \xE2\x8E\xA5\n"
                  "\xE2\x8E\xA2"
                  "2   8   1  9 \xE2\x8E\xA5\n"
                  "\xE2\x8E\xA2             \xE2\x8E\xA5\n"
                  "\xE2\x8E\xA3-1  4   0  2 \xE2\x8E\xA6",
                  kMatrix},
        BlockCase{"OctaveBrackets", "[4 -2 7 1; 0 3 5 -6; 2 8 1 9; -1 4 0 2]", kMatrix},
        BlockCase{"OctaveBracketsCommaLocale", "[4 -2 7 1; 0 3 5 -6; 2 8 1 9; -1 4 0 2]", kMatrix,
                  ","},
        BlockCase{"OctaveAssignmentWithCommas",
                  "A = [4, -2, 7, 1; 0, 3, 5, -6; 2, 8, 1, 9; -1, 4, 0, 2];", kMatrix},
        BlockCase{"OctaveRowsOnLines", "[4 -2 7 1\n 0 3 5 -6\n 2 8 1 9\n -1 4 0 2]", kMatrix},
        BlockCase{
            "OctavePrintout",
            "A =\n\n   4  -2   7   1\n   0   3   5  -6\n   2   8   1   9\n  -1   4   0   2\n\n",
            kMatrix},
        BlockCase{"OctavePrintoutDecimals",
                  "ans =\r\n\r\n   1.5000  -2.0000\r\n        0   3.2500\r\n\r\n",
                  {{"1.5000", "-2.0000"}, {"0", "3.2500"}}},
        BlockCase{"LatexRows",
                  "4 & -2 & 7 & 1 \\\\\n0 & 3 & 5 & -6 \\\\\n2 & 8 & 1 & 9 \\\\\n-1 & 4 & 0 & 2",
                  kMatrix},
        BlockCase{"LatexRowsOneLineCommaLocale", "1,5 & -2 \\\\ 0 & 3,25 \\\\", kCommaDecimals,
                  ","},
        BlockCase{"LatexPmatrix", Latex("pmatrix"), kMatrix},
        BlockCase{"LatexBmatrix", Latex("bmatrix"), kMatrix},
        BlockCase{"LatexVmatrix", Latex("vmatrix"), kMatrix},
        BlockCase{"LatexMatrix", Latex("matrix"), kMatrix, ","},
        BlockCase{"LatexInline", "$A = \\begin{vmatrix} 4 & -2 \\\\ 0 & 3 \\end{vmatrix}$", kSmall},
        BlockCase{"LatexArrayBetweenBars",
                  "\\left| \\begin{array}{rr} 4 & -2 \\\\ 0 & 3 \\end{array} \\right|", kSmall},
        BlockCase{"DeterminantBars", "| 4 -2 7 1 |\n| 0 3 5 -6 |\n| 2 8 1 9 |\n| -1 4 0 2 |",
                  kMatrix},
        BlockCase{"DeterminantBarsCommaLocale", "|1,5 -2|\n|0 3,25|", kCommaDecimals, ","},
        BlockCase{"RowsInParentheses", "( 4 -2 7 1 )\n( 0 3 5 -6 )\n( 2 8 1 9 )\n( -1 4 0 2 )",
                  kMatrix},
        BlockCase{"RowsInParenthesesCommaLocale", "(1,5 -2)\n(0 3,25)", kCommaDecimals, ","},
        BlockCase{"CommaCsv", "4,-2,7,1\r\n0,3,5,-6\r\n2,8,1,9\r\n-1,4,0,2\r\n", kMatrix},
        BlockCase{"SemicolonCsvCommaLocale", "1,5;-2\n0;3,25\n", kCommaDecimals, ","},
        BlockCase{"SemicolonCsv", "4;-2;7;1\n0;3;5;-6\n2;8;1;9\n-1;4;0;2", kMatrix},
        // U+2212 minus signs, no-break spaces.
        BlockCase{"WebPage",
                  "4\xC2\xA0\xC2\xA0\xE2\x88\x92"
                  "2\xC2\xA0"
                  "7\xC2\xA0"
                  "1\n"
                  "0 3 5 \xE2\x88\x92"
                  "6\n2 8 1 9\n\xE2\x88\x92"
                  "1 4 0 2",
                  kMatrix},
        BlockCase{"WebTable",
                  "4\t\xE2\x88\x92"
                  "2\n0\t3\n",
                  kSmall},
        // Thin and narrow no-break spaces.
        BlockCase{"PdfCommaLocale",
                  "1,5\xE2\x80\x89\xE2\x88\x92"
                  "2\n0\xE2\x80\xAF"
                  "3,25",
                  kCommaDecimals, ","},
        BlockCase{"EveryMinusSign",
                  "\xE2\x80\x90"
                  "1 \xE2\x80\x91"
                  "2 \xE2\x80\x92"
                  "3 \xE2\x80\x93"
                  "4 \xE2\x88\x92"
                  "5 \xEF\xB9\xA3"
                  "6 \xEF\xBC\x8D"
                  "7",
                  {{"-1", "-2", "-3", "-4", "-5", "-6", "-7"}}},
        BlockCase{"SignsAndExponents",
                  "+4 1e\xE2\x88\x92"
                  "5 2E+3 .5 -.25",
                  {{"+4", "1e-5", "2E+3", ".5", "-.25"}}},
        BlockCase{"ArabicDecimalSeparator",
                  "1\xD9\xAB"
                  "5, -2",
                  {{"1\xD9\xAB"
                    "5",
                    "-2"}},
                  "\xD9\xAB"}),
    named_rows::RowName);

// Where the notations could read one text in two ways.
INSTANTIATE_TEST_SUITE_P(
    WhereFormatsMeet, ParseCellBlockReads,
    ::testing::Values(
        // A comma between two digits is the decimal comma under a comma
        // locale, and a cell separator elsewhere.
        BlockCase{"CommaBetweenDigitsUnderCommaLocale", "1,5 -2,25", {{"1,5", "-2,25"}}, ","},
        BlockCase{"CommaBetweenDigitsUnderPointLocale", "1,5", {{"1", "5"}}},
        // So comma CSV is read where the decimal separator is no comma; under
        // a comma locale a comma before a sign separates, and so do the
        // other commas of its line.
        BlockCase{"CommaCsvUnderCommaLocale", "4,-2,7,1", {{"4", "-2", "7", "1"}}, ","},
        BlockCase{"ShortCommaCsvUnderCommaLocale", "4,-2,7", {{"4", "-2", "7"}}, ","},
        BlockCase{"CommaAndBlankUnderCommaLocale", "[1, 5]", {{"1", "5"}}, ","},
        // Inside a list no language writes a decimal comma.
        BlockCase{
            "ListWithoutBlanksUnderCommaLocale", "{{1,5},{2,3}}", {{"1", "5"}, {"2", "3"}}, ","},
        // Two commas in one number cannot be: they separate three cells.
        BlockCase{"TwoCommasSeparateUnderCommaLocale", "1,5,6", {{"1", "5", "6"}}, ","},
        // Semicolons separate cells; inside square brackets they end rows.
        BlockCase{"SemicolonOutsideBrackets", "1;2", {{"1", "2"}}},
        BlockCase{"SemicolonInsideBrackets", "[1;2]", {{"1"}, {"2"}}},
        // One kind of separator in a text: commas in a semicolon line under
        // a point locale are no separators, so the cells come as they are.
        BlockCase{"SemicolonsAndCommas", "1,2;3", {{"1,2", "3"}}},
        BlockCase{"CommasAndBlanks", "1, 2 3", {{"1,", "2", "3"}}},
        BlockCase{"BlanksInASpreadsheetCell", "1 2\t3", {{"1 2", "3"}}},
        BlockCase{"EmptyCell", "1,,2", {{"1,,2"}}},
        BlockCase{"TrailingCommaInAList", "[4, -2,]", {{"4", "-2"}}},
        BlockCase{"TrailingCommaInALine", "4,-2,", {{"4,-2,"}}},
        // A minus sign stands before its digits, blanks alone between
        // ("1 − 2 3 4" of a PDF); otherwise it is a dash.
        BlockCase{"MinusApartFromItsDigits", "4 - 2", {{"4", "-2"}}},
        BlockCase{"MinusBeforeATab", "4 -\t2", {{"4 -", "2"}}},
        BlockCase{"MinusAfterADigit", "4-2 1", {{"4-2", "1"}}},
        BlockCase{"PlusAfterADigit", "4+2 1", {{"4+2", "1"}}},
        BlockCase{"EnDashAlone", "4 \xE2\x80\x93", {{"4", "\xE2\x80\x93"}}},
        BlockCase{"EmDashIsNoMinus",
                  "4 \xE2\x80\x94"
                  "2",
                  {{"4",
                    "\xE2\x80\x94"
                    "2"}}},
        // A bar at the start or end of a line is an edge; between numbers it
        // separates cells.
        BlockCase{"BarsAtTheEdges", "|-2|\n| 4 |", {{"-2"}, {"4"}}},
        BlockCase{"BarsBetweenNumbers", "| 4 | -2 |\n| 0 | 3 |", kSmall},
        BlockCase{"BarsAndBlanks", "| 4 | -2 3 |", {{"|", "4", "|", "-2", "3", "|"}}},
        // Brackets close in pairs, each the last one opened and of its own
        // kind; any other text is no matrix, and its minus signs stay.
        BlockCase{"CloseWithoutOpen",
                  "]]1 \xE2\x88\x92"
                  "2",
                  {{"1",
                    "\xE2\x88\x92"
                    "2"}}},
        BlockCase{"OpenNeverClosed",
                  "[1 \xE2\x88\x92"
                  "2]\n[3 4",
                  {{"1",
                    "\xE2\x88\x92"
                    "2"},
                   {"3", "4"}}},
        BlockCase{"ClosedByTheWrongKind", "[1 2)", {{"1", "2)"}}},
        BlockCase{"ClosedInTheWrongOrder", "[(1 2])", {{"(1", "2])"}}},
        // Lines without a digit are skipped, whatever they hold.
        BlockCase{"LinesWithoutNumbers", "A =\n\nthe matrix\n\\hline\n4 -2\n0 3\n", kSmall},
        // Except in a spreadsheet's copy, where each line is a row.
        BlockCase{"SpreadsheetRowOfWords", "x\ty\n1\t2", {{"x", "y"}, {"1", "2"}}},
        BlockCase{
            "SpreadsheetRowOfEmptyCells", "1\t2\n\t\n3\t4", {{"1", "2"}, {"", ""}, {"3", "4"}}}),
    named_rows::RowName);

// A text from every source, as the reader must give it under a locale that
// writes a point and under one that writes a comma: labels skipped, numbers
// written with the locale's separator.
struct SourceCase {
    // Becomes two test names, for instance RMatrixPointLocale and RMatrixCommaLocale.
    std::string name;
    // Goes to the parser unchanged under both locales. Most numbers in it are written with a
    // point, whichever locale reads them.
    std::string text;
    CellBlock point;  // under "."
    // Often the point block with its separators exchanged, but the shape may differ too. The text
    // "(1,5 -2)" gives the cells "1,5" and "-2" here, whereas under a point the comma is neither a
    // decimal sign nor the one separator of the line, and the pieces stay "(1,5" and "-2)".
    CellBlock comma;  // under ","
};

// One matrix in two writings, this and kHalfComma. Only 0.5 differs between them, so a row using
// the pair shows both that a number with a point is rewritten for a comma locale and that whole
// numbers are left as they are.
const CellBlock kHalfPoint = {{"4", "-2"}, {"0.5", "3"}};
const CellBlock kHalfComma = {{"4", "-2"}, {"0,5", "3"}};
// The same four numbers as printed by tools that give every number of a column equal decimals. The
// zero after the point must survive: "4.0" may not be shortened to "4", and under a comma locale
// it becomes "4,0".
const CellBlock kFloatsPoint = {{"4.0", "-2.0"}, {"0.5", "3.0"}};
const CellBlock kFloatsComma = {{"4,0", "-2,0"}, {"0,5", "3,0"}};

// Doubles the table: a source {"RMatrix", text, point, comma} becomes {"RMatrixPointLocale", text,
// point, "."} followed by {"RMatrixCommaLocale", text, comma, ","}. The suffixes are needed
// because GoogleTest refuses two tests of one name within an instantiation. The braces fill
// BlockCase in the order of its members.
std::vector<BlockCase> UnderBothSeparators(const std::vector<SourceCase>& sources) {
    std::vector<BlockCase> cases;
    for (const SourceCase& source : sources) {
        cases.push_back({source.name + "PointLocale", source.text, source.point, "."});
        cases.push_back({source.name + "CommaLocale", source.text, source.comma, ","});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ParseCellBlockReads,
    ::testing::ValuesIn(UnderBothSeparators({
        // Labels are not numbers.
        {"MarkdownHeaderOfNumbers", "| 1 | 2 |\n|---|---|\n| 4 | -2 |\n| 0.5 | 3 |", kHalfPoint,
         kHalfComma},
        {"MarkdownHeaderOfWords", "| a | b |\n|:--|--:|\n| 4 | -2 |\n| 0.5 | 3 |", kHalfPoint,
         kHalfComma},
        {"MarkdownHeaderOneColumn", "| 1 |\n|---|\n| 0.5 |", {{"0.5"}}, {{"0,5"}}},
        {"PandasOwnLabels", "     0    1\n0  4.0 -2.0\n1  0.5  3.0\n", kFloatsPoint, kFloatsComma},
        {"PandasNamedColumns", "     a    b\n0  4 -2\n1  0.5  3", kHalfPoint, kHalfComma},
        {"PandasNamedRows", "     0    1\nx  4 -2\ny  0.5  3", kHalfPoint, kHalfComma},
        {"RMatrix", "     [,1] [,2]\n[1,]  4.0 -2.0\n[2,]  0.5  3.0\n", kFloatsPoint, kFloatsComma},
        {"RDataFrame", "   V1 V2\n1   4 -2\n2 0.5  3\n", kHalfPoint, kHalfComma},
        {"JuliaMatrix",
         "2\xC3\x97"
         "2 Matrix{Float64}:\n 4.0  -2.0\n 0.5   3.0\n",
         kFloatsPoint, kFloatsComma},
        {"JuliaOldArray",
         "2\xC3\x97"
         "2 Array{Int64,2}:\n 4  -2\n 0   3",
         kSmall, kSmall},
        {"OctaveContinuedRows", "A = [4, -2; ...\n     0.5, 3];", kHalfPoint, kHalfComma},
        {"OctaveRowOverTwoLines",
         "[4 -2 ...\n 7 1]",
         {{"4", "-2", "7", "1"}},
         {{"4", "-2", "7", "1"}}},
        {"OctaveRowContinuedWithComment",
         "[4 -2 ... % first row\n 7 1; 0 3 5 -6]",
         {{"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}},
         {{"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}}},
        {"MaximaOutputLabel", "(%o1) matrix([4,-2],[0.5,3])", kHalfPoint, kHalfComma},
        {"MaximaInputLabel", "(%i2) A: matrix([4,-2],[0.5,3]);", kHalfPoint, kHalfComma},
        // What cannot be read without a guess pastes as cell texts.
        {"PandasColumnsLeftOut",
         "   0  ...  3\n0  4  ...  1",
         {{"0", "...", "3"}, {"0", "4", "...", "1"}},
         {{"0", "...", "3"}, {"0", "4", "...", "1"}}},
        {"PandasRowsCountedWrongly",
         "     0    1\n0  4 -2\n2  0  3",
         {{"0", "1"}, {"0", "4", "-2"}, {"2", "0", "3"}},
         {{"0", "1"}, {"0", "4", "-2"}, {"2", "0", "3"}}},
        // A thousands sign is read as one number, or the text is refused;
        // never two cells.
        {"ThousandsInASpreadsheetCopy",
         "1\xC2\xA0"
         "234\t\xE2\x88\x92"
         "2\n0\t12\xE2\x80\x89"
         "345\xE2\x80\xAF"
         "678.5\n",
         {{"1234", "-2"}, {"0", "12345678.5"}},
         {{"1234", "-2"}, {"0", "12345678,5"}}},
        {"ThousandsInAList",
         "[[1\xE2\x80\xAF"
         "234, 5]]",
         {{"1234", "5"}},
         {{"1234", "5"}}},
        {"ThousandsWithADecimalComma",
         "1\xC2\xA0"
         "234,5;7",
         {{"1\xC2\xA0"
           "234,5",
           "7"}},
         {{"1234,5", "7"}}},
        {"ThousandsBetweenBlanksRefused",
         "1\xC2\xA0"
         "234 5\n0 3",
         {{"1\xC2\xA0"
           "234",
           "5"},
          {"0", "3"}},
         {{"1\xC2\xA0"
           "234",
           "5"},
          {"0", "3"}}},
        {"ThousandsAloneRefused",
         "1\xE2\x80\x89"
         "234",
         {{"1\xE2\x80\x89"
           "234"}},
         {{"1\xE2\x80\x89"
           "234"}}},
        {"ThousandsAfterAThreeDigitLead",
         "123\xC2\xA0"
         "456\t7",
         {{"123456", "7"}},
         {{"123456", "7"}}},
        {"ThousandsWithAFigureSpace",
         "1\xE2\x80\x87"
         "234\t5",
         {{"1234", "5"}},
         {{"1234", "5"}}},
        // A group of four digits is no thousands group: the text is kept,
        // no digit lost.
        {"ThousandsGroupOfFourKept",
         "1\xC2\xA0"
         "2345\t7",
         {{"1\xC2\xA0"
           "2345",
           "7"}},
         {{"1\xC2\xA0"
           "2345",
           "7"}}},
        {"NoThousandsInShortGroups",
         "4\xC2\xA0"
         "25\xC2\xA0"
         "7",
         {{"4", "25", "7"}},
         {{"4", "25", "7"}}},
        // A number read with a point is written with the locale's separator.
        {"NumpyFloats",
         "[[ 4. -2.]\n [ 0.  3.]]",
         {{"4.", "-2."}, {"0.", "3."}},
         {{"4,", "-2,"}, {"0,", "3,"}}},
        {"TabsWithPoints",
         "0.5\t-2\n.25\t3e-1",
         {{"0.5", "-2"}, {".25", "3e-1"}},
         {{"0,5", "-2"}, {",25", "3e-1"}}},
        {"OctavePrintoutWithPoints",
         "ans =\n\n   1.5000  -2.0000\n        0   3.2500\n",
         {{"1.5000", "-2.0000"}, {"0", "3.2500"}},
         {{"1,5000", "-2,0000"}, {"0", "3,2500"}}},
        // Inside brackets, braces and calls a comma separates cells.
        {"PythonWithoutBlanks",
         "[[4,-2,7,1],[0,3,5,-6]]",
         {{"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}},
         {{"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}}},
        {"CasBracesWithoutBlanks", "{{4,-2},{0.5,3}}", kHalfPoint, kHalfComma},
        {"MatrixCall",
         "matrix([4,-2,7,1],[0,3,5,-6])",
         {{"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}},
         {{"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}}},
        {"ArrayCall", "array([[4,-2],[0.5,3]])", kHalfPoint, kHalfComma},
        {"CallOnItsOwnLine",
         "matrix(\n[1,5],\n[2,3])",
         {{"1", "5"}, {"2", "3"}},
         {{"1", "5"}, {"2", "3"}}},
        // Elsewhere a comma between digits follows the locale.
        {"RowsInParentheses",
         "(1,5 -2)\n(0 3)",
         {{"(1,5", "-2)"}, {"(0", "3)"}},
         {{"1,5", "-2"}, {"0", "3"}}},
    })),
    named_rows::RowName);

// Rarer characters and names that the notations above come with: each reads
// as its plainer form does.
INSTANTIATE_TEST_SUITE_P(
    RarerNotations, ParseCellBlockReads,
    ::testing::Values(
        BlockCase{"ByteOrderMarkFirst",
                  "\xEF\xBB\xBF"
                  "4 -2\n0 3",
                  kSmall},
        BlockCase{"IdeographicSpaces",
                  "4\xE3\x80\x80-2\n0\xE3\x80\x80\xE3\x80\x80"
                  "3",
                  kSmall},
        BlockCase{"BoxDrawingBars",
                  "\xE2\x94\x82 4 -2 \xE2\x94\x82\n\xE2\x94\x82 0  3 \xE2\x94\x82", kSmall},
        BlockCase{"TallParentheses",
                  "\xE2\x8E\x9B"
                  "4 -2\xE2\x8E\x9E\n\xE2\x8E\x9D"
                  "0  3\xE2\x8E\xA0",
                  kSmall},
        BlockCase{"LatexVertBars", "\\vert 4 & -2 \\vert\n\\vert 0 & 3 \\vert", kSmall},
        BlockCase{"NumpyArrayCall", "np.array([[4, -2], [0, 3]])", kSmall},
        // Zero width spaces separate numbers as blanks do.
        BlockCase{"ZeroWidthSpaces",
                  "4\xE2\x80\x8B-2\n0\xE2\x80\x8B\xE2\x80\x8B"
                  "3",
                  kSmall},
        // LaTeX's thin space in a row is a blank.
        BlockCase{"LatexThinSpace", "\\begin{pmatrix} 4 &\\, -2 \\\\ 0 & 3\\; \\end{pmatrix}",
                  kSmall},
        // Octave's "..." carries the row on, with a "#" comment after it.
        BlockCase{"OctaveContinuedWithHashComment",
                  "[4 -2 ... # first row\n 7 1]",
                  {{"4", "-2", "7", "1"}}}),
    named_rows::RowName);

// What a student copies from web pages, PDFs, messengers and textbooks: each
// lands as the numbers it writes.
INSTANTIATE_TEST_SUITE_P(
    FromTheWild, ParseCellBlockReads,
    ::testing::ValuesIn(UnderBothSeparators({
        // Invisible format characters around and inside numbers are dropped:
        // a left-to-right mark, a zero width joiner, a word joiner, a soft
        // hyphen and a byte order mark.
        {"FormatCharactersDropped",
         "4\xE2\x80\x8E -2\xE2\x80\x8D\n0\xE2\x81\xA0.5 3\xC2\xAD\n\xEF\xBB\xBF", kHalfPoint,
         kHalfComma},
        {"SoftHyphenInsideANumber",
         "12\xC2\xAD"
         "34\t5",
         {{"1234", "5"}},
         {{"1234", "5"}}},
        // Digits of every script read as the digits they are: full-width,
        // Arabic-Indic, Devanagari.
        {"FullWidthDigits", "\xEF\xBC\x94 -\xEF\xBC\x92\n\xEF\xBC\x90.\xEF\xBC\x95 \xEF\xBC\x93",
         kHalfPoint, kHalfComma},
        {"ArabicIndicAndDevanagariDigits", "\xD9\xA4\t-\xD9\xA2\n\xE0\xA5\xA6.5\t\xE0\xA5\xA9",
         kHalfPoint, kHalfComma},
        // A minus apart from its digits by blanks alone belongs to them.
        {"PdfMinusWithABlank",
         "1 \xE2\x88\x92 2 3 4",
         {{"1", "-2", "3", "4"}},
         {{"1", "-2", "3", "4"}}},
        // Fractions with a finite decimal are that decimal.
        {"Fractions",
         "1/2 -3/8\n4/2 -0/5 3/20",
         {{"0.5", "-0.375"}, {"2", "0", "0.15"}},
         {{"0,5", "-0,375"}, {"2", "0", "0,15"}}},
        // Leading zeros are decimal digits, not an octal number's.
        {"FractionsWithLeadingZeros", "09/08 2^08", {{"1.125", "256"}}, {{"1,125", "256"}}},
        {"FractionsInSympyMatrix",
         "Matrix([[1/2, -2], [0, 3]])",
         {{"0.5", "-2"}, {"0", "3"}},
         {{"0,5", "-2"}, {"0", "3"}}},
        {"FractionsInBraces",
         "{{1/2, -2}, {0, 3/4}}",
         {{"0.5", "-2"}, {"0", "0.75"}},
         {{"0,5", "-2"}, {"0", "0,75"}}},
        {"LatexFractions",
         "\\begin{pmatrix} \\frac{1}{2} & -\\tfrac{3}{4} \\\\ \\dfrac{-1}{8} & 3 "
         "\\end{pmatrix}",
         {{"0.5", "-0.75"}, {"-0.125", "3"}},
         {{"0,5", "-0,75"}, {"-0,125", "3"}}},
        {"VulgarFractions",
         "\xC2\xBD -\xC2\xBC\n1\xC2\xBD \xE2\x85\x9C",
         {{"0.5", "-0.25"}, {"1.5", "0.375"}},
         {{"0,5", "-0,25"}, {"1,5", "0,375"}}},
        // One without a finite decimal is kept as written; the rest lands.
        {"FractionWithoutFiniteDecimalKept",
         "1/3 2\n\xE2\x85\x93 4",
         {{"1/3", "2"}, {"\xE2\x85\x93", "4"}},
         {{"1/3", "2"}, {"\xE2\x85\x93", "4"}}},
        // Powers read as the numbers they write.
        {"PowersOfTen",
         "10^3 2*10^5\n2\xC2\xB7"
         "10^-2 2\xC3\x97"
         "10\xE2\x81\xB5",
         {{"1E3", "2E5"}, {"2E-2", "2E5"}},
         {{"1E3", "2E5"}, {"2E-2", "2E5"}}},
        {"PowerWithDecimalMantissa", "[[2.5*10^3, 1]]", {{"2.5E3", "1"}}, {{"2,5E3", "1"}}},
        {"PowersOfOtherBases",
         "2^2 1.5^2\n10\xC2\xB3 -3^3",
         {{"4", "2.25"}, {"1E3", "-27"}},
         {{"4", "2,25"}, {"1E3", "-27"}}},
        {"LatexPower", "2 \\cdot 10^{5} & 1", {{"2E5", "1"}}, {{"2E5", "1"}}},
        // Words, emoji and answers around the matrix are skipped.
        {"MessengerMessage",
         "\xD0\x92\xD0\xBE\xD1\x82 \xD0\xBC\xD0\xB0\xD1\x82\xD1\x80\xD0\xB8\xD1\x86\xD0\xB0 "
         "\xF0\x9F\x99\x82\n4 -2\n0.5 3\n\xF0\x9F\x91\x8D",
         kHalfPoint, kHalfComma},
        {"AnswerLineAfter", "4 -2\n0.5 3\n\xD0\x9E\xD1\x82\xD0\xB2\xD0\xB5\xD1\x82:", kHalfPoint,
         kHalfComma},
        // A label before the first bar or bracket, in any script.
        {"DeltaOverFourLines",
         "\xCE\x94 = | 1 \xE2\x88\x92"
         "2 3 4 |\n    | 5 6 7 8 |\n    | 2 6 4 8 |\n    | 3 1 1 2 |",
         {{"1", "-2", "3", "4"}, {"5", "6", "7", "8"}, {"2", "6", "4", "8"}, {"3", "1", "1", "2"}},
         {{"1", "-2", "3", "4"}, {"5", "6", "7", "8"}, {"2", "6", "4", "8"}, {"3", "1", "1", "2"}}},
        {"DetLabel", "det(A) = | 4 -2 |\n         | 0.5 3 |", kHalfPoint, kHalfComma},
        {"ExerciseNumber", "3. | 4 -2 |\n   | 0.5 3 |", kHalfPoint, kHalfComma},
        {"ExerciseNumberAndLabel", "\xE2\x84\x96 12) \xCE\x94 = | 4 -2 |\n | 0.5 3 |", kHalfPoint,
         kHalfComma},
        // Octave's blocks of columns are joined side by side.
        {"OctaveColumnBlocks",
         "A =\n\n Columns 1 through 3:\n\n   4  -2   7\n   0   3   5\n\n Column 4:\n\n   1\n  -6\n",
         {{"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}},
         {{"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}}},
    })),
    named_rows::RowName);

// Beside the cells, what the reader changed, for the paste's notice.
struct ReadingCase {
    std::string name;
    std::string text;
    std::string separator;
    PasteReading reading;  // its cells not compared
};

using named_rows::PrintTo;

class ReadPasteSays : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadPasteSays, WhatItChanged) {
    PasteReading read =
        ReadPaste(GetParam().text, DecimalSeparator::FromLocaleText(GetParam().separator));
    read.cells.clear();
    EXPECT_EQ(read, GetParam().reading);
}

PasteReading Numbers(PasteReading reading) {
    reading.numbers = true;
    return reading;
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ReadPasteSays,
    ::testing::Values(
        ReadingCase{"PlainMatrixSaysNothing", "4 -2\n0 3", ".", Numbers({})},
        ReadingCase{"FormatCharacters", "4\xE2\x80\x8E -2", ",", Numbers({.formatDropped = true})},
        // A fifth row of full-width digits is read, and said.
        ReadingCase{"FullWidthRow", "1 2\n\xEF\xBC\x91 \xEF\xBC\x92", ".",
                    Numbers({.digitsRead = true})},
        ReadingCase{"FractionsWhere", "1 1/2\n1/3 \xC2\xBD", ",",
                    Numbers({.fractions = {{1, 2}, {2, 2}}, .refused = {{2, 1}}})},
        ReadingCase{"PowersWhere", "1 10^3\n2^2 4", ".", Numbers({.powers = {{1, 2}, {2, 1}}})},
        // Below a Markdown header the rows count from the first data row.
        ReadingCase{"FractionBelowAHeader", "| a | b |\n|---|---|\n| 1/2 | 1 |", ".",
                    Numbers({.fractions = {{1, 1}}})},
        // A printout's labels are no cells: its places count from its first
        // number, and in Octave's blocks from each block's first column.
        ReadingCase{"FractionInAPandasPrintout", "   0    1\n0  4.0  1/8\n1  1/3  2^3", ",",
                    Numbers({.fractions = {{1, 2}}, .powers = {{2, 2}}, .refused = {{2, 1}}})},
        ReadingCase{"FractionInOctavesColumnBlocks",
                    "Columns 1 through 2:\n 1 1/2\n 3 4\nColumn 3:\n 5\n 1/4", ".",
                    Numbers({.fractions = {{1, 2}, {2, 3}}})},
        ReadingCase{"WordLinesCounted", "\xD0\x92\xD0\xBE\xD1\x82:\n4 -2\n0 3\n\xF0\x9F\x91\x8D",
                    ".", Numbers({.wordLines = 2})},
        ReadingCase{"NameIsNoWordLine", "A =\n4 -2\n0 3", ".", Numbers({})},
        ReadingCase{"CommasSeparateUnderCommaLocale", "1,2,3,4\n5,6,7,8", ",",
                    Numbers({.commasSeparate = true})},
        ReadingCase{"CommaBeforeASign", "1,5,-2", ",", Numbers({.commasSeparate = true})},
        ReadingCase{"DecimalCommasSayNothing", "1,5 2\n3 4,25", ",", Numbers({})},
        ReadingCase{"CellTextsAreNoNumbers", "a b", ".", {}}),
    named_rows::RowName);

// A typed cell as its editor closes: a fraction or power written as its
// number, one without a finite decimal kept as typed, invisible characters
// dropped from a number, any other text kept.
TEST(ReadTypedCell, WritesWhatTheStudentMeant) {
    const DecimalSeparator comma = DecimalSeparator::FromLocaleText(",");
    EXPECT_EQ(ReadTypedCell("1/2", comma).text, "0,5");
    EXPECT_TRUE(ReadTypedCell("1/2", comma).converted);
    EXPECT_EQ(ReadTypedCell("3/8").text, "0.375");
    EXPECT_EQ(ReadTypedCell("10^3").text, "1E3");
    const TypedCell third = ReadTypedCell("1/3", comma);
    EXPECT_EQ(third.text, "1/3");
    EXPECT_TRUE(third.refused);
    EXPECT_EQ(ReadTypedCell("\xEF\xBB\xBF"
                            "7")
                  .text,
              "7");
    EXPECT_EQ(ReadTypedCell("2\xE2\x80\x8E").text, "2");
    EXPECT_EQ(ReadTypedCell("\xEF\xBC\x95").text, "5");
    EXPECT_EQ(ReadTypedCell(" 4. ").text, " 4. ");
    EXPECT_EQ(ReadTypedCell("ab\xE2\x80\x8E").text, "ab\xE2\x80\x8E");
    EXPECT_FALSE(ReadTypedCell("1/").converted);
}

// Cells are joined by tabs and rows by line breaks, with no break after the last row. An empty
// cell writes nothing, so the second row, which begins with one, starts with its tab.
TEST(CellBlockText, TabSeparatedRows) {
    EXPECT_EQ(CellBlockText({{"1", " 2 "}, {"", "x"}}), "1\t 2 \n\tx");
    // Reading the text back must give the block it was written from. The tab makes this work: it
    // marks each line as a spreadsheet row, in which the blanks around the 2 belong to the cell
    // and the empty cell counts. Without a tab, blanks separate cells, as in "1 2", which is read
    // as two.
    EXPECT_EQ(ParseCellBlock(CellBlockText({{"1", " 2 "}, {"", "x"}})),
              (CellBlock{{"1", " 2 "}, {"", "x"}}));
}

using CellBlockWorksheet = WorksheetFixture;

// A block larger than the room left must fill what fits and leave the rest of the worksheet as it
// was: the cells beside it, the selected row and the texts in the other panes.
TEST_F(CellBlockWorksheet, PasteIsClippedToTheDataAreaAndTouchesNothingElse) {
    worksheet.InitializeWorksheet();
    worksheet.RowSelect(1);
    FillPanes();
    // The text has three rows of three cells, but from {3, 3} only columns 3 and 4 and rows 3 and
    // 4 remain. So a, b, d and e are pasted, while c, f and the whole third row fall outside and
    // are dropped.
    worksheet.PasteBlock({3, 3}, ParseCellBlock("a b c\nd e f\ng h i"));
    EXPECT_EQ(matrix.Cell({3, 3}), "a");
    // Positions are given as column, then row: b stands to the right of a and lands at {4, 3}, d
    // stands below a and lands at {3, 4}.
    EXPECT_EQ(matrix.Cell({4, 3}), "b");
    EXPECT_EQ(matrix.Cell({3, 4}), "d");
    EXPECT_EQ(matrix.Cell({4, 4}), "e");
    // The left neighbour of the first pasted cell keeps its value, so the block starts no earlier
    // than the given position.
    EXPECT_EQ(matrix.Cell({2, 3}), "0");
    EXPECT_EQ(matrix.Cell({0, 3}), "");  // the fixed column stays empty
    EXPECT_EQ(matrix.Cell({3, 0}), "");
    // Still the row chosen by RowSelect(1) above: pasting must not reset the selection.
    EXPECT_EQ(worksheet.FirstRow(), 1);
    EXPECT_EQ(minors.Text(), "minors before");
    EXPECT_EQ(answer.Text(), "answer before");
}

// A range is given by two corners, each as column and row, and both corners belong to it.
TEST_F(CellBlockWorksheet, CopyTakesTheDataCellsOfTheRange) {
    SetMatrix(WorkedExample());
    // Columns 2 to 3 of rows 1 to 2. The first row of the example is 1 2 3 4 and the second has 6
    // and 7 below 2 and 3, so exchanging column and row would give other cells.
    EXPECT_EQ(worksheet.CopyBlock({{2, 1}, {3, 2}}), (CellBlock{{"2", "3"}, {"6", "7"}}));
    // This range reaches beyond the data on three sides. Row 0 and column 0 hold no data cells and
    // are left out, and the columns after the fourth do not exist, so of columns 0 to 9 and rows 0
    // to 1 only the four cells of row 1 remain.
    EXPECT_EQ(worksheet.CopyBlock({{0, 0}, {9, 1}}), (CellBlock{{"1", "2", "3", "4"}}));
}

// A matrix pasted as a student finds it computes to the determinant of the
// same matrix typed plainly, under either separator.
TEST_F(CellBlockWorksheet, MatrixFromTheWildGivesThePlainAnswer) {
    const std::string rest = "5 6 7 8\n2 6 4 8\n3 1 1 2";
    const std::vector<std::string> wild = {
        "\xCE\x94 = | \xC2\xBD \xE2\x88\x92 2 3 4 |\n | 5 6 7 8 |\n | 2 6 4 8 |\n | 3 1 1 2 |",
        "\\begin{vmatrix} \\frac{1}{2} & -2 & 3 & 4 \\\\ 5&6&7&8 \\\\ 2&6&4&8 \\\\ 3&1&1&2 "
        "\\end{vmatrix}",
        "Matrix([[1/2, -2, 3, 4], [5, 6, 7, 8], [2, 6, 4, 8], [3, 1, 1, 2]])",
        "\xEF\xBC\x90.5\xE2\x80\x8E -2 3 4\n" + rest +
            "\n\xD0\x9E\xD1\x82\xD0\xB2\xD0\xB5\xD1\x82:",
        "5*10^-1 -2 3 4\n" + rest,
    };
    for (const std::string separatorText : {".", ","}) {
        const DecimalSeparator separator = DecimalSeparator::FromLocaleText(separatorText);
        worksheet.SetDecimalSeparator(separator);
        worksheet.ClearWorksheet();  // no row chosen
        worksheet.PasteBlock({1, 1}, ParseCellBlock("0.5 -2 3 4\n" + rest, separator));
        worksheet.RowSelect(1);
        worksheet.RowSelect(2);
        worksheet.Compute();
        const std::string plain = worksheet.LastSolution()->total;
        for (const std::string& text : wild) {
            worksheet.PasteBlock({1, 1}, ParseCellBlock(text, separator));
            worksheet.Compute();
            EXPECT_EQ(worksheet.LastSolution()->total, plain) << text << " under " << separatorText;
        }
    }
}

}  // namespace
}  // namespace engine
