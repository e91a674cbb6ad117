// The solution a run records, and its plain text, HTML and LaTeX.

#include <gtest/gtest.h>

#include <string>

#include "SolutionOf.h"
#include "WorkedExample.h"
#include "WorksheetFixture.h"
#include "engine/SolutionHtml.h"
#include "engine/SolutionLatex.h"
#include "engine/SolutionText.h"

namespace engine {
namespace {

// The HTML as a reader sees it: without the zero-width spaces where a line
// may break, nor the word joiners that keep a number whole.
std::string Seen(std::string html) {
    for (const char* mark : {"\u200b", "\u2060"}) {
        for (std::size_t at; (at = html.find(mark)) != std::string::npos;) html.erase(at, 3);
    }
    return html;
}

class Recorded : public WorksheetFixture {
protected:
    void ComputeWorkedExample(RowNumber first = 1, RowNumber second = 2) {
        SetMatrix(WorkedExample());
        worksheet.RowSelect(first);
        worksheet.RowSelect(second);
        worksheet.Compute();
    }
};

TEST_F(Recorded, WorkedExampleKeepsEveryTextThePanesShow) {
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
    ComputeWorkedExample();
    const Solution* solution = worksheet.LastSolution();
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->cells, (std::vector<std::vector<std::string>>{{"1", "2", "3", "4"},
                                                                      {"5", "6", "7", "8"},
                                                                      {"2", "6", "4", "8"},
                                                                      {"3", "1", "1", "2"}}));
    EXPECT_EQ(solution->firstRow, 1);
    EXPECT_EQ(solution->secondRow, 2);
    ASSERT_EQ(solution->pairs.size(), 6u);
    const SolutionPair& second = solution->pairs[1];
    EXPECT_EQ(second.columns, (ColumnPair{1, 3}));
    EXPECT_EQ(second.minorCells, (TwoByTwoCells{"1", "3", "5", "7"}));
    EXPECT_EQ(second.minor, "-8");
    EXPECT_EQ(second.complementCells, (TwoByTwoCells{"6", "8", "1", "2"}));
    EXPECT_EQ(second.signExponent, 7);
    EXPECT_EQ(second.complement, "-4");
    EXPECT_EQ(second.product, "32");
    const SolutionPair& last = solution->pairs[5];
    EXPECT_EQ(last.columns, (ColumnPair{3, 4}));
    EXPECT_EQ(last.complementCells, (TwoByTwoCells{"2", "6", "3", "1"}));
    EXPECT_EQ(last.signExponent, 10);
    EXPECT_EQ(last.product, "64");
    EXPECT_EQ(solution->total, "72");
    EXPECT_EQ(solution->minorsPane, worked_example::kMinors);
    EXPECT_EQ(solution->complementsPane, worked_example::kComplements);
    EXPECT_EQ(solution->answerPane, worked_example::kAnswer);
}

TEST_F(Recorded, RowsChosenInReverseAreKeptSwapped) {
    ComputeWorkedExample(2, 1);
    ASSERT_NE(worksheet.LastSolution(), nullptr);
    EXPECT_EQ(worksheet.LastSolution()->firstRow, 1);
    EXPECT_EQ(worksheet.LastSolution()->secondRow, 2);
}

TEST_F(Recorded, CellsAreKeptAsTypedAndNumbersAsFormatted) {
    Rows rows = WorkedExample();
    rows[0][0] = " 1,0 ";
    rows[2][0] = "0,5";
    SetMatrix(rows);
    worksheet.SetDecimalSeparator(DecimalSeparator::FromLocaleText(","));
    worksheet.RowSelect(1);
    worksheet.RowSelect(2);
    worksheet.Compute();
    const Solution* solution = worksheet.LastSolution();
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->cells[0][0], " 1,0 ");
    EXPECT_EQ(solution->pairs[0].minorCells[0], " 1,0 ");
    EXPECT_EQ(solution->pairs[3].complementCells, (TwoByTwoCells{"0,5", "8", "3", "2"}));
    EXPECT_EQ(solution->pairs[3].complement, "-23");
    EXPECT_EQ(solution->answerPane, answer.Text());
    EXPECT_EQ(solution->complementsPane, complements.Text());
}

TEST_F(Recorded, EditingCellsAfterwardsLeavesTheSolution) {
    ComputeWorkedExample();
    matrix.SetCell(1, 1, "9");
    worksheet.RandomFill();
    worksheet.PasteBlock(1, 1, {{"7", "7"}});
    worksheet.RowSelect(3);
    worksheet.Compute();  // nothing chosen now: nothing happens
    ASSERT_NE(worksheet.LastSolution(), nullptr);
    EXPECT_EQ(worksheet.LastSolution()->cells[0][0], "1");
    EXPECT_EQ(worksheet.LastSolution()->total, "72");
}

TEST_F(Recorded, FailedRunDropsTheSolution) {
    ComputeWorkedExample();
    matrix.SetCell(3, 4, "x");
    EXPECT_EQ(ComputeMessage(), "'x' is not a valid floating point value");
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
}

TEST_F(Recorded, SameRowTwiceDropsTheSolution) {
    ComputeWorkedExample();
    worksheet.RowSelect(3);
    worksheet.RowSelect(3);
    EXPECT_NE(ComputeMessage(), "");
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
}

TEST_F(Recorded, ClearingDropsTheSolution) {
    ComputeWorkedExample();
    worksheet.ClearWorksheet();
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
}

// Derived by hand from the worked example.
const std::string kWorkedText =
    "Матрица\n"
    "1\t2\t3\t4\n"
    "5\t6\t7\t8\n"
    "2\t6\t4\t8\n"
    "3\t1\t1\t2\n"
    "\n"
    "Строки разложения: 1, 2\n"
    "\n"
    "Миноры\n"
    "1 | 2 | \n|          |=1*6-2*5 = -4\n5 | 6 | \n\n"
    "1 | 3 | \n|          |=1*7-3*5 = -8\n5 | 7 | \n\n"
    "1 | 4 | \n|          |=1*8-4*5 = -12\n5 | 8 | \n\n"
    "2 | 3 | \n|          |=2*7-3*6 = -4\n6 | 7 | \n\n"
    "2 | 4 | \n|          |=2*8-4*6 = -8\n6 | 8 | \n\n"
    "3 | 4 | \n|          |=3*8-4*7 = -4\n7 | 8 | \n\n"
    "\n"
    "Алг. дополнения\n"
    "4 | 8 | \n1 | 2 | \n(-1)^ 1+ 2+ 1+ 2= 6 => +++\n(4*2-8*1)= 0\n\n"
    "6 | 8 | \n1 | 2 | \n(-1)^ 1+ 2+ 1+ 3= 7 => ---\n-(6*2-8*1)= -4\n\n"
    "6 | 4 | \n1 | 1 | \n(-1)^ 1+ 2+ 1+ 4= 8 => +++\n(6*1-4*1)= 2\n\n"
    "2 | 8 | \n3 | 2 | \n(-1)^ 1+ 2+ 2+ 3= 8 => +++\n(2*2-8*3)= -20\n\n"
    "2 | 4 | \n3 | 1 | \n(-1)^ 1+ 2+ 2+ 4= 9 => ---\n-(2*1-4*3)= 10\n\n"
    "2 | 6 | \n3 | 1 | \n(-1)^ 1+ 2+ 3+ 4= 10 => +++\n(2*1-6*3)= -16\n\n"
    "\n"
    "Сумма произведений и определитель\n"
    "-4*0(0)  + -8*-4(32)  + -12*2(-24)  + -4*-20(80)  + -8*10(-80)  + -4*-16(64) \n"
    "= 72\n";

const std::string kWorkedHtml =
    "<!DOCTYPE html>\n"
    "<html>\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<title>Решение: определитель по теореме Лапласа</title>\n"
    "</head>\n"
    "<body>\n"
    "<h2>Решение: определитель по теореме Лапласа</h2>\n"
    "<p>Матрица</p>\n"
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"margin-top:12px; "
    "margin-bottom:12px\">\n"
    "<tr><th></th><th>1</th><th>2</th><th>3</th><th>4</th></tr>\n"
    "<tr><th bgcolor=\"#ffd6e6\">строка&nbsp;1</th><td bgcolor=\"#ffd6e6\"><b>1</b></td><td "
    "bgcolor=\"#ffd6e6\"><b>2</b></td><td bgcolor=\"#ffd6e6\"><b>3</b></td><td "
    "bgcolor=\"#ffd6e6\"><b>4</b></td></tr>\n"
    "<tr><th bgcolor=\"#ffd6e6\">строка&nbsp;2</th><td bgcolor=\"#ffd6e6\"><b>5</b></td><td "
    "bgcolor=\"#ffd6e6\"><b>6</b></td><td bgcolor=\"#ffd6e6\"><b>7</b></td><td "
    "bgcolor=\"#ffd6e6\"><b>8</b></td></tr>\n"
    "<tr><th>строка&nbsp;3</th><td>2</td><td>6</td><td>4</td><td>8</td></tr>\n"
    "<tr><th>строка&nbsp;4</th><td>3</td><td>1</td><td>1</td><td>2</td></tr>\n"
    "</table>\n"
    "<p>Строки разложения: 1, 2</p>\n"
    "<p>Δ = (−1)<sup>1+2+1+2</sup>·M<sub>1,2</sub>·M′<sub>1,2</sub> + "
    "(−1)<sup>1+2+1+3</sup>·M<sub>1,3</sub>·M′<sub>1,3</sub> + "
    "(−1)<sup>1+2+1+4</sup>·M<sub>1,4</sub>·M′<sub>1,4</sub> + "
    "(−1)<sup>1+2+2+3</sup>·M<sub>2,3</sub>·M′<sub>2,3</sub> + "
    "(−1)<sup>1+2+2+4</sup>·M<sub>2,4</sub>·M′<sub>2,4</sub> + "
    "(−1)<sup>1+2+3+4</sup>·M<sub>3,4</sub>·M′<sub>3,4</sub></p>\n"
    "<p>M′<sub>i,j</sub> — дополнительный минор: определитель из строк 3, 4 и всех столбцов, кроме "
    "i и j.</p>\n"
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"margin-top:12px; "
    "margin-bottom:12px\">\n"
    "<tr><th>Столбцы</th><th>Минор</th><th>Знак</th><th>Алг. "
    "дополнение</th><th>Произведение</th></tr>\n"
    "<tr><td>1,2</td><td>M<sub>1,2</sub> = 1·\u200b6 − 2·\u200b5 = −4</td><td>(−1)<sup>6</sup> = "
    "+1</td><td>+(4·\u200b2 − 8·\u200b1) = 0</td><td>(−4)·\u200b0 = 0</td></tr>\n"
    "<tr><td>1,3</td><td>M<sub>1,3</sub> = 1·\u200b7 − 3·\u200b5 = −8</td><td>(−1)<sup>7</sup> = "
    "−1</td><td>−(6·\u200b2 − 8·\u200b1) = −4</td><td>(−8)·\u200b(−4) = 32</td></tr>\n"
    "<tr><td>1,4</td><td>M<sub>1,4</sub> = 1·\u200b8 − 4·\u200b5 = −12</td><td>(−1)<sup>8</sup> = "
    "+1</td><td>+(6·\u200b1 − 4·\u200b1) = 2</td><td>(−12)·\u200b2 = −24</td></tr>\n"
    "<tr><td>2,3</td><td>M<sub>2,3</sub> = 2·\u200b7 − 3·\u200b6 = −4</td><td>(−1)<sup>8</sup> = "
    "+1</td><td>+(2·\u200b2 − 8·\u200b3) = −20</td><td>(−4)·\u200b(−20) = 80</td></tr>\n"
    "<tr><td>2,4</td><td>M<sub>2,4</sub> = 2·\u200b8 − 4·\u200b6 = −8</td><td>(−1)<sup>9</sup> = "
    "−1</td><td>−(2·\u200b1 − 4·\u200b3) = 10</td><td>(−8)·\u200b10 = −80</td></tr>\n"
    "<tr><td>3,4</td><td>M<sub>3,4</sub> = 3·\u200b8 − 4·\u200b7 = −4</td><td>(−1)<sup>10</sup> = "
    "+1</td><td>+(2·\u200b1 − 6·\u200b3) = −16</td><td>(−4)·\u200b(−16) = 64</td></tr>\n"
    "</table>\n"
    "<p>Сумма произведений и определитель: Δ = 0 + 32 − 24 + 80 − 80 + 64 = 72</p>\n"
    "<p><b>Определитель Δ = 72</b></p>\n"
    "</body>\n"
    "</html>\n";

const std::string kWorkedLatex =
    "\\[\n"
    "\\Delta=\\begin{vmatrix}\n"
    "1 & 2 & 3 & 4\\\\\n"
    "5 & 6 & 7 & 8\\\\\n"
    "2 & 6 & 4 & 8\\\\\n"
    "3 & 1 & 1 & 2\n"
    "\\end{vmatrix}\n"
    "\\]\n"
    "\\noindent The expansion runs along rows 1 and 2; the complementary minors are taken from "
    "rows 3 and 4.\n"
    "\\begingroup\\allowdisplaybreaks\n"
    "\\begin{align*}\n"
    "\\Delta&=(-1)^{1+2+1+2}\\begin{vmatrix}1 & 2\\\\5 & 6\\end{vmatrix}\\cdot \\begin{vmatrix}4 & "
    "8\\\\1 & 2\\end{vmatrix}\\\\\n"
    "&\\quad{}+(-1)^{1+2+1+3}\\begin{vmatrix}1 & 3\\\\5 & 7\\end{vmatrix}\\cdot \\begin{vmatrix}6 "
    "& 8\\\\1 & 2\\end{vmatrix}\\\\\n"
    "&\\quad{}+(-1)^{1+2+1+4}\\begin{vmatrix}1 & 4\\\\5 & 8\\end{vmatrix}\\cdot \\begin{vmatrix}6 "
    "& 4\\\\1 & 1\\end{vmatrix}\\\\\n"
    "&\\quad{}+(-1)^{1+2+2+3}\\begin{vmatrix}2 & 3\\\\6 & 7\\end{vmatrix}\\cdot \\begin{vmatrix}2 "
    "& 8\\\\3 & 2\\end{vmatrix}\\\\\n"
    "&\\quad{}+(-1)^{1+2+2+4}\\begin{vmatrix}2 & 4\\\\6 & 8\\end{vmatrix}\\cdot \\begin{vmatrix}2 "
    "& 4\\\\3 & 1\\end{vmatrix}\\\\\n"
    "&\\quad{}+(-1)^{1+2+3+4}\\begin{vmatrix}3 & 4\\\\7 & 8\\end{vmatrix}\\cdot \\begin{vmatrix}2 "
    "& 6\\\\3 & 1\\end{vmatrix}\\\\\n"
    "\\intertext{\\raggedright where \\mbox{$(-1)^{1+2+1+2}=1$}, \\mbox{$(-1)^{1+2+1+3}=-1$}, "
    "\\mbox{$(-1)^{1+2+1+4}=1$}, \\mbox{$(-1)^{1+2+2+3}=1$}, \\mbox{$(-1)^{1+2+2+4}=-1$} and "
    "\\mbox{$(-1)^{1+2+3+4}=1$}, so that}\n"
    "&=(1\\cdot 6-2\\cdot 5)\\cdot (4\\cdot 2-8\\cdot 1)-(1\\cdot 7-3\\cdot 5)\\cdot (6\\cdot "
    "2-8\\cdot 1)\\\\\n"
    "&\\quad{}+(1\\cdot 8-4\\cdot 5)\\cdot (6\\cdot 1-4\\cdot 1)+(2\\cdot 7-3\\cdot 6)\\cdot "
    "(2\\cdot 2-8\\cdot 3)\\\\\n"
    "&\\quad{}-(2\\cdot 8-4\\cdot 6)\\cdot (2\\cdot 1-4\\cdot 3)+(3\\cdot 8-4\\cdot 7)\\cdot "
    "(2\\cdot 1-6\\cdot 3)\\\\\n"
    "&=({-}4)\\cdot 0-({-}8)\\cdot 4+({-}12)\\cdot 2+({-}4)\\cdot ({-}20)-({-}8)\\cdot "
    "({-}10)\\\\\n"
    "&\\quad{}+({-}4)\\cdot ({-}16)\\\\\n"
    "&=0+32-24+80-80+64=72\n"
    "\\end{align*}\n"
    "\\endgroup\n";

TEST(SolutionWriters, WorkedExampleAsPlainText) {
    const Solution solution = solution_of::SolutionOf(worked_example::Matrix());
    EXPECT_EQ(SolutionText(solution, solution_of::Words()), kWorkedText);
}

TEST(SolutionWriters, WorkedExampleAsHtml) {
    const Solution solution = solution_of::SolutionOf(worked_example::Matrix());
    EXPECT_EQ(SolutionHtml(solution, solution_of::Words()), kWorkedHtml);
}

TEST(SolutionWriters, WorkedExampleAsLatex) {
    const Solution solution = solution_of::SolutionOf(worked_example::Matrix());
    EXPECT_EQ(SolutionLatex(solution), kWorkedLatex);
}

TEST(SolutionWriters, PlainTextIsThePanesOfTheRunNotOfLaterRuns) {
    const Solution first = solution_of::SolutionOf(worked_example::Matrix());
    const Solution other = solution_of::SolutionOf(worked_example::Matrix(), ".", 3, 4);
    const std::string text = SolutionText(other, solution_of::Words());
    EXPECT_NE(text, SolutionText(first, solution_of::Words()));
    EXPECT_NE(text.find("Строки разложения: 3, 4\n"), std::string::npos);
    EXPECT_NE(text.find("(-1)^ 3+ 4+ 1+ 2= 10 => +++"), std::string::npos);
}

TEST(SolutionWriters, HtmlEscapesEveryText) {
    solution_of::Rows rows = worked_example::Matrix();
    rows[0][0] = "1<0";  // a number when "<" is the separator
    rows[0][1] = "2<";
    const Solution solution = solution_of::SolutionOf(rows, "<");
    engine::SolutionWords words = solution_of::Words();
    words.title = "<script>alert(\"x\")</script>";
    words.minor = "M & 'm'";
    const std::string html = SolutionHtml(solution, words);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("<th>M &amp; &#39;m&#39;</th>"), std::string::npos);
    EXPECT_NE(html.find("<b>1&lt;0</b>"), std::string::npos);
    EXPECT_NE(Seen(html).find("1&lt;0·6 − 2&lt;·5"), std::string::npos);
    EXPECT_EQ(html.find("1<0"), std::string::npos);
}

struct NumberCase {
    const char* name;
    std::string text;
    std::string latex;
};

class LatexNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LatexNumbers, AreWrittenSafely) {
    EXPECT_EQ(LatexNumber(GetParam().text), GetParam().latex);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LatexNumbers,
    ::testing::Values(NumberCase{"Whole", "72", "72"}, NumberCase{"BlanksAroundGo", "   5  ", "5"},
                      NumberCase{"SignsKeepNoSpacing", "-4", "{-}4"},
                      NumberCase{"ExponentAsPowerOfTen", "2.5E-7", "2.5\\cdot 10^{-7}"},
                      NumberCase{"PlusOfExponentDropped", "+1e+3", "{+}1\\cdot 10^{3}"},
                      NumberCase{"BeyondTheFixedFormWithComma", "8,69605474204011E18",
                                 "8{,}69605474204011\\cdot 10^{18}"},
                      NumberCase{"LetterWithoutDigitsAfterItStays", "1E", "1\\mathrm{E}"},
                      NumberCase{"CommaIsBraced", "1,5", "1{,}5"},
                      NumberCase{"HashEscaped", "1#5", "1\\#5"},
                      NumberCase{"BracesEscaped", "1{5}", "1\\{5\\}"},
                      NumberCase{"TildeAsText", "1~5", "1\\text{\\textasciitilde}5"},
                      NumberCase{"BackslashAsSymbol", "1\\5", "1\\backslash5"},
                      NumberCase{"InnerBlank", "1 5", "1\\ 5"},
                      NumberCase{"MiddleDot", "1\u00b75", "1{\\cdot}5"},
                      NumberCase{"ArabicSeparatorIsADecimalComma", "-7\u066b25", "{-}7{,}25"},
                      NumberCase{"OtherCharacterByCodePoint", "1\u04365", "1\\text{U+0436}5"},
                      NumberCase{"FourByteCharacter", "1\U0001F6005", "1\\text{U+1F600}5"},
                      NumberCase{"LongNumberInLinesOfForty", "  1." + std::string(79, '0') + "  ",
                                 "\\begin{array}{@{}l@{}}1." + std::string(38, '0') + "\\\\" +
                                     std::string(40, '0') + "\\\\0\\end{array}"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// A factor that starts with a sign, blanks aside, is bracketed once: the
// cells of the minor along columns 1, 2 and of its complement.
struct FactorCase {
    const char* name;
    std::string topLeft;  // of the matrix, a factor of the first minor
    std::string html;     // the first minor's arithmetic
    std::string latex;
};

void PrintTo(const FactorCase& c, std::ostream* out) { *out << c.name; }

class SignedFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(SignedFactors, AreBracketedInHtmlAndLatex) {
    solution_of::Rows rows = worked_example::Matrix();
    rows[0][0] = GetParam().topLeft;
    const Solution solution = solution_of::SolutionOf(rows);
    const std::string html = Seen(SolutionHtml(solution, solution_of::Words()));
    EXPECT_NE(html.find(GetParam().html), std::string::npos) << html;
    EXPECT_NE(SolutionLatex(solution).find(GetParam().latex), std::string::npos)
        << SolutionLatex(solution);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SignedFactors,
    ::testing::Values(FactorCase{"Plain", "1", "= 1·6 − 2·5 = −4", "(1\\cdot 6-2\\cdot 5)"},
                      FactorCase{"Plus", "+1", "= (+1)·6 − 2·5 = −4", "(({+}1)\\cdot 6-2\\cdot 5)"},
                      FactorCase{"Minus", "-1", "= (−1)·6 − 2·5 = −16",
                                 "(({-}1)\\cdot 6-2\\cdot 5)"},
                      FactorCase{"BlankBeforeTheSign", " -2", "= (−2)·6 − 2·5 = −22",
                                 "(({-}2)\\cdot 6-2\\cdot 5)"},
                      FactorCase{"BlanksAroundThePlus", "  +1  ", "= (+1)·6 − 2·5 = −4",
                                 "(({+}1)\\cdot 6-2\\cdot 5)"}),
    [](const ::testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

TEST(SolutionWriters, HtmlEscapesTheCellsOfEveryRow) {
    solution_of::Rows rows = worked_example::Matrix();
    rows[2][0] = "2<";  // a row not chosen
    rows[3][3] = "2<0";
    const std::string html = SolutionHtml(solution_of::SolutionOf(rows, "<"), solution_of::Words());
    EXPECT_NE(html.find("<th>строка&nbsp;3</th><td>2&lt;</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>1</td><td>1</td><td>2&lt;0</td></tr>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<td>2<"), std::string::npos);
    EXPECT_EQ(html.find("2<0"), std::string::npos);
}

// The HTML's formulas after the matrix's table: tags taken off.
std::string FormulaText(const std::string& html) {
    std::string text;
    bool inTag = false;
    for (std::size_t i = html.find("</table>"); i < html.size(); ++i) {
        if (html[i] == '<') inTag = true;
        if (!inTag) text.push_back(html[i]);
        if (html[i] == '>') inTag = false;
    }
    return text;
}

struct FormulaCase {
    const char* name;
    solution_of::Rows rows;
    std::string separator;
    std::string sum;  // the line that adds the products up, tags and all
};

void PrintTo(const FormulaCase& c, std::ostream* out) { *out << c.name; }

class HtmlFormulas : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(HtmlFormulas, AddTheProductsUpWithOneMinusSign) {
    const Solution solution = solution_of::SolutionOf(GetParam().rows, GetParam().separator);
    const std::string html = Seen(SolutionHtml(solution, solution_of::Words()));
    EXPECT_NE(html.find("<p>Сумма произведений и определитель: Δ = " + GetParam().sum + "</p>"),
              std::string::npos)
        << html;
    const std::string formulas = FormulaText(html);
    EXPECT_EQ(formulas.find('-'), std::string::npos) << formulas;
    EXPECT_EQ(formulas.find_first_of("Ee"), std::string::npos) << formulas;
}

solution_of::Rows With(std::initializer_list<std::pair<int, std::string>> cells) {
    solution_of::Rows rows = worked_example::Matrix();
    for (const auto& [index, text] : cells) rows[index / 4][index % 4] = text;
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Matrices, HtmlFormulas,
    ::testing::Values(
        FormulaCase{"WorkedExample", worked_example::Matrix(), ".",
                    "0 + 32 − 24 + 80 − 80 + 64 = 72"},
        FormulaCase{"NegativeFirstProduct", With({{15, "3"}}), ".",
                    "−16 + 80 − 24 + 72 − 80 + 64 = 96"},
        FormulaCase{"Exponents", With({{0, "1E18"}, {2, "-2.5e-7"}}), ".",
                    "0 − 2.8·10<sup>19</sup> + 1.6·10<sup>19</sup> − 280.00003 − 80 + 448.000032 = "
                    "−1.2·10<sup>19</sup>"},
        FormulaCase{"CommaAndExponent", With({{0, "1,5E18"}, {10, "-0,5"}}), ",",
                    "−8,1·10<sup>19</sup> − 4,2·10<sup>19</sup> + 7,8·10<sup>19</sup> + 80 + 28 + "
                    "64 = −4,5·10<sup>19</sup>"}),
    [](const ::testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });

// A huge cell stays whole where the reader can see blanks and digits.
TEST(SolutionWriters, HugeCellsStayWholeInTextAndHtml) {
    const std::string blanks(512 * 1024, ' ');
    const std::string mebibyte = blanks + "6" + blanks;
    const std::string digits = "1." + std::string(3998, '0');
    solution_of::Rows rows = worked_example::Matrix();
    rows[1][1] = mebibyte;
    rows[0][0] = digits;
    const Solution solution = solution_of::SolutionOf(rows);
    EXPECT_EQ(solution.total, "72");
    const std::string text = SolutionText(solution, solution_of::Words());
    const std::string html = SolutionHtml(solution, solution_of::Words());
    EXPECT_NE(text.find("\t" + mebibyte + "\t"), std::string::npos);
    EXPECT_NE(text.find("\n" + digits + "\t"), std::string::npos);
    EXPECT_NE(html.find("<b>" + mebibyte + "</b>"), std::string::npos);
    EXPECT_NE(html.find("<b>" + digits + "</b>"), std::string::npos);
    const std::string latex = SolutionLatex(solution);
    EXPECT_EQ(latex.find("  "), std::string::npos);
    EXPECT_LT(latex.size(), 100'000u);
}

}  // namespace
}  // namespace engine
