// The solution a run records, and its plain text, HTML and LaTeX.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NamedRows.h"
#include "SampleMatrices.h"
#include "SolutionOf.h"
#include "WorkedExample.h"
#include "WorksheetFixture.h"
#include "engine/NumberText.h"
#include "engine/SolutionHtml.h"
#include "engine/SolutionLatex.h"
#include "engine/SolutionModel.h"
#include "engine/SolutionNotation.h"
#include "engine/SolutionText.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

using named_rows::PrintTo;

// The HTML as a reader sees it: without the zero-width spaces where a line
// may break, nor the word joiners that keep a number whole.
std::string Seen(std::string html) {
    // Both marks take three bytes in UTF-8, which the fixed erase length below relies on; a mark
    // of another length needs its own size there.
    for (const char* mark : {"\u200b", "\u2060"}) {
        // The search starts again from the front after each erase and ends when the mark is gone.
        for (std::size_t at; (at = html.find(mark)) != std::string::npos;) html.erase(at, 3);
    }
    return html;
}

// The HTML without its cells' border styles.
std::string Unstyled(std::string html) {
    // The match begins at the blank before the attribute, and at + 8 is just past its opening
    // quote. Erasing through the closing quote turns <td nowrap style="border-left: 1px solid
    // black"> into <td nowrap>. Styles that begin otherwise, such as margins, stay.
    for (std::size_t at; (at = html.find(" style=\"border")) != std::string::npos;)
        html.erase(at, html.find('"', at + 8) + 1 - at);
    return html;
}

// "1 234 567" with thin no-break spaces between the groups, as the handout
// writes it, and the same for LaTeX.
std::string Thin(std::string text) {
    // The loop ends because the replacement holds no plain blank, so no place is found twice.
    for (std::size_t at; (at = text.find(' ')) != std::string::npos;) text.replace(at, 1, "\u202f");
    return text;
}
// The same grouping with LaTeX's thin space: "1 234" becomes 1\,234.
std::string LatexThin(std::string text) {
    for (std::size_t at; (at = text.find(' ')) != std::string::npos;) text.replace(at, 1, "\\,");
    return text;
}

// Adds one complete run to the worksheet fixture, from which most of these tests start before they
// change something.
class Recorded : public WorksheetFixture {
protected:
    // The cells are filled first, then the two rows chosen, then the run made. The order of the
    // two choices is the caller's, so that a test can choose them in reverse.
    void ComputeWorkedExample(RowNumber first = 1, RowNumber second = 2) {
        SetMatrix(WorkedExample());
        worksheet.RowSelect(first);
        worksheet.RowSelect(second);
        worksheet.Compute();
    }
};

TEST_F(Recorded, WorkedExampleKeepsEveryTextThePanesShow) {
    // Before any run there is no solution, which is a null pointer and not an empty object.
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
    ComputeWorkedExample();
    const Solution* solution = worksheet.LastSolution();
    // An assertion that stops the test, since the lines below read through the pointer.
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->cells, (std::vector<std::vector<std::string>>{{"1", "2", "3", "4"},
                                                                      {"5", "6", "7", "8"},
                                                                      {"2", "6", "4", "8"},
                                                                      {"3", "1", "1", "2"}}));
    EXPECT_EQ(solution->firstRow, 1);
    EXPECT_EQ(solution->secondRow, 2);
    // Two of four columns can be chosen in 6 ways, listed in order: 12, 13, 14, 23, 24, 34. Index
    // 1 is thus columns 1 and 3, and index 5 columns 3 and 4.
    ASSERT_EQ(solution->pairs.size(), 6u);
    const SolutionPair& second = solution->pairs[1];
    EXPECT_EQ(second.columns, (ColumnPair{1, 3}));
    // The minor's cells run row by row: 1 and 3 of row 1, 5 and 7 of row 2, which gives 1·7 − 3·5
    // = −8.
    EXPECT_EQ(second.minorCells, (TwoByTwoCells{"1", "3", "5", "7"}));
    EXPECT_EQ(second.minor, "-8");
    // The cells left when rows 1 and 2 and columns 1 and 3 are struck out. Their determinant is
    // 6·2 − 8·1 = 4.
    EXPECT_EQ(second.complementCells, (TwoByTwoCells{"6", "8", "1", "2"}));
    // The exponent is the sum of the chosen rows and columns, 1 + 2 + 1 + 3 = 7. It is odd, so the
    // 4 becomes −4, and the complement is kept with its sign already applied.
    EXPECT_EQ(second.signExponent, 7);
    EXPECT_EQ(second.complement, "-4");
    EXPECT_EQ(second.product, "32");
    const SolutionPair& last = solution->pairs[5];
    EXPECT_EQ(last.columns, (ColumnPair{3, 4}));
    EXPECT_EQ(last.complementCells, (TwoByTwoCells{"2", "6", "3", "1"}));
    // 1 + 2 + 3 + 4 = 10 is even, so 2·1 − 6·3 = −16 keeps its sign, and (−4)·(−16) = 64.
    EXPECT_EQ(last.signExponent, 10);
    EXPECT_EQ(last.product, "64");
    EXPECT_EQ(solution->total, "72");
    // The panes' texts are part of the solution too, so they can be shown again without another
    // run.
    EXPECT_EQ(solution->minorsPane, worked_example::kMinors);
    EXPECT_EQ(solution->complementsPane, worked_example::kComplements);
    EXPECT_EQ(solution->answerPane, worked_example::kAnswer);
}

TEST_F(Recorded, RowsChosenInReverseAreKeptSwapped) {
    ComputeWorkedExample(2, 1);
    ASSERT_NE(worksheet.LastSolution(), nullptr);
    // The smaller row comes first whatever the order of the clicks, so the row numbers in the
    // solution's formulas ascend.
    EXPECT_EQ(worksheet.LastSolution()->firstRow, 1);
    EXPECT_EQ(worksheet.LastSolution()->secondRow, 2);
}

TEST_F(Recorded, CellsAreKeptAsTypedAndNumbersAsFormatted) {
    Rows rows = WorkedExample();
    // The blanks and the needless zero are there to show that the typed text is kept, not a text
    // formatted from its number.
    rows[0][0] = " 1,0 ";
    rows[2][0] = "0,5";
    SetMatrix(rows);
    // Set before the run, since the run reads the cells with it and writes its results with it.
    worksheet.SetDecimalSeparator(DecimalSeparator::FromLocaleText(","));
    worksheet.RowSelect(1);
    worksheet.RowSelect(2);
    worksheet.Compute();
    const Solution* solution = worksheet.LastSolution();
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->cells[0][0], " 1,0 ");
    EXPECT_EQ(solution->pairs[0].minorCells[0], " 1,0 ");
    // Index 3 is columns 2 and 3, so the complement takes columns 1 and 4 of rows 3 and 4. It is
    // 0.5·2 − 8·3 = −23, and the exponent 1 + 2 + 2 + 3 = 8 leaves the sign.
    EXPECT_EQ(solution->pairs[3].complementCells, (TwoByTwoCells{"0,5", "8", "3", "2"}));
    EXPECT_EQ(solution->pairs[3].complement, "-23");
    // The recorded pane texts equal what the fixture's panes hold after the run, character for
    // character.
    EXPECT_EQ(solution->answerPane, answer.Text());
    EXPECT_EQ(solution->complementsPane, complements.Text());
}

TEST_F(Recorded, EditingCellsAfterwardsLeavesTheSolution) {
    ComputeWorkedExample();
    // A single cell, a random fill and a pasted block are three ways to change the matrix; none
    // may reach the solution already recorded, which must hold its own copies.
    worksheet.SetCell({1, 1}, "9");
    worksheet.RandomFill();
    worksheet.PasteBlock({1, 1}, {{"7", "7"}});
    // One row alone is not enough for a run, so the Compute below must neither replace the
    // solution nor drop it.
    worksheet.RowSelect(3);
    worksheet.Compute();  // nothing chosen now: nothing happens
    ASSERT_NE(worksheet.LastSolution(), nullptr);
    EXPECT_EQ(worksheet.LastSolution()->cells[0][0], "1");
    EXPECT_EQ(worksheet.LastSolution()->total, "72");
}

TEST_F(Recorded, FailedRunDropsTheSolution) {
    ComputeWorkedExample();
    // Column 3 of row 4, which is not among the chosen rows: a cell used by the complements alone
    // makes the run fail as well.
    worksheet.SetCell({3, 4}, "x");
    EXPECT_EQ(ComputeMessage(), "'x' is not a valid floating point value");
    // The solution of the earlier, successful run goes as well, so that an old answer does not
    // stand beside a matrix that failed.
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
}

TEST_F(Recorded, SameRowTwiceDropsTheSolution) {
    ComputeWorkedExample();
    // The same row twice leaves no pair of rows to expand along. The run must answer with some
    // message; its wording is not checked here.
    worksheet.RowSelect(3);
    worksheet.RowSelect(3);
    EXPECT_NE(ComputeMessage(), "");
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
}

TEST_F(Recorded, ClearingDropsTheSolution) {
    ComputeWorkedExample();
    // Clearing differs from editing a cell: an edit keeps the solution, clearing drops it.
    worksheet.ClearWorksheet();
    EXPECT_EQ(worksheet.LastSolution(), nullptr);
}

// Derived by hand from the worked example.
const std::string kWorkedText =
    "Решение: определитель по теореме Лапласа\n"
    "\n"
    "Матрица\n"
    "1\t2\t3\t4\n"
    "5\t6\t7\t8\n"
    "2\t6\t4\t8\n"
    "3\t1\t1\t2\n"
    "\n"
    "Строки разложения: 1 и 2.\n"
    "По теореме Лапласа определитель равен сумме произведений всех миноров второго порядка, "
    "стоящих в строках разложения, на их алгебраические дополнения: "
    "Δ = Σ_(1 ≤ j₁ < j₂ ≤ 4) M(i₁i₂|j₁j₂)·A(i₁i₂|j₁j₂), A(i₁i₂|j₁j₂) = "
    "(−1)^(i₁+i₂+j₁+j₂)·M′(i₁i₂|j₁j₂).\n"
    "M′ — дополнительный минор: определитель из строк 3 и 4 и двух остальных столбцов.\n"
    "\n"
    "Столбцы 1 и 2:\n"
    "M(12|12) = |1 2; 5 6| = 1·6 − 2·5 = −4\n"
    "M′(12|12) = |4 8; 1 2| = 4·2 − 8·1 = 0\n"
    "A(12|12) = (−1)^(1+2+1+2)·M′(12|12) = 0\n"
    "M(12|12)·A(12|12) = (−4)·0 = 0\n"
    "\n"
    "Столбцы 1 и 3:\n"
    "M(12|13) = |1 3; 5 7| = 1·7 − 3·5 = −8\n"
    "M′(12|13) = |6 8; 1 2| = 6·2 − 8·1 = 4\n"
    "A(12|13) = (−1)^(1+2+1+3)·M′(12|13) = −4\n"
    "M(12|13)·A(12|13) = (−8)·(−4) = 32\n"
    "\n"
    "Столбцы 1 и 4:\n"
    "M(12|14) = |1 4; 5 8| = 1·8 − 4·5 = −12\n"
    "M′(12|14) = |6 4; 1 1| = 6·1 − 4·1 = 2\n"
    "A(12|14) = (−1)^(1+2+1+4)·M′(12|14) = 2\n"
    "M(12|14)·A(12|14) = (−12)·2 = −24\n"
    "\n"
    "Столбцы 2 и 3:\n"
    "M(12|23) = |2 3; 6 7| = 2·7 − 3·6 = −4\n"
    "M′(12|23) = |2 8; 3 2| = 2·2 − 8·3 = −20\n"
    "A(12|23) = (−1)^(1+2+2+3)·M′(12|23) = −20\n"
    "M(12|23)·A(12|23) = (−4)·(−20) = 80\n"
    "\n"
    "Столбцы 2 и 4:\n"
    "M(12|24) = |2 4; 6 8| = 2·8 − 4·6 = −8\n"
    "M′(12|24) = |2 4; 3 1| = 2·1 − 4·3 = −10\n"
    "A(12|24) = (−1)^(1+2+2+4)·M′(12|24) = −(−10) = 10\n"
    "M(12|24)·A(12|24) = (−8)·10 = −80\n"
    "\n"
    "Столбцы 3 и 4:\n"
    "M(12|34) = |3 4; 7 8| = 3·8 − 4·7 = −4\n"
    "M′(12|34) = |2 6; 3 1| = 2·1 − 6·3 = −16\n"
    "A(12|34) = (−1)^(1+2+3+4)·M′(12|34) = −16\n"
    "M(12|34)·A(12|34) = (−4)·(−16) = 64\n"
    "\n"
    "Сумма произведений: Δ = 0 + 32 − 24 + 80 − 80 + 64 = 72\n"
    "Проверка: разложение по строкам 3 и 4 даёт Δ = 72 — совпадает с ответом.\n"
    "Ответ: Δ = 72\n";

TEST(SolutionWriters, WorkedExampleAsPlainText) {
    const Solution solution = solution_of::SolutionOf(worked_example::Matrix());
    // The whole text is compared, so a changed blank, line break or minus sign fails the test. The
    // tests on fragments below would not notice a change between their fragments.
    EXPECT_EQ(SolutionText(solution, solution_of::Words()), kWorkedText);
}

TEST(SolutionWriters, WorkedExampleAsHtml) {
    const Solution solution = solution_of::SolutionOf(worked_example::Matrix());
    // The styled form is kept apart because the border check below needs the attributes that
    // Unstyled removes.
    const std::string styled = SolutionHtml(solution, solution_of::Words());
    const std::string html = Unstyled(Seen(styled));
    // The array stands between bars: its left cells' left border, its right
    // cells' right border.
    EXPECT_NE(
        styled.find("<td nowrap style=\"border-left: 1px solid black\">&nbsp;1&nbsp;&nbsp;&nbsp;"
                    "</td><td nowrap style=\"border-right: 1px solid black\">3&nbsp;</td>"),
        std::string::npos);
    // Each fragment is looked for on its own, so their order is not checked. A fragment must be
    // written as it reads after Seen and Unstyled, without invisible marks and border styles.
    for (const std::string piece : {
             "<title>Решение: определитель по теореме Лапласа</title>",
             "<tr><th>строка&nbsp;3</th><td>2</td><td>6</td><td>4</td><td>8</td></tr>\n",
             ">Строки разложения: 1 и 2.</p>\n",
             // The sum runs over the column pairs of the order's columns.
             " Δ = Σ<sub>1 ≤ j₁ &lt; j₂ ≤ 4</sub> ",
             ">M′ — дополнительный минор: определитель из строк 3 и 4 и двух остальных "
             "столбцов.</p>\n",
             // A block a pair: its name, its two arrays with their
             // arithmetic beside them in a table of their own, then the
             // complement and the product.
             "<tr><td rowspan=\"2\" "
             "valign=\"middle\"><b>Столбцы&nbsp;1&nbsp;и&nbsp;3</b>&nbsp;&nbsp;"
             "</td><td rowspan=\"2\" valign=\"middle\" "
             "nowrap>M<sup>12</sup><sub>13</sub>&nbsp;=</td>"
             "<td nowrap>&nbsp;1&nbsp;&nbsp;&nbsp;</td><td nowrap>3&nbsp;</td><td rowspan=\"2\" "
             "valign=\"middle\">&nbsp;= "
             "1·7 − 3·5 = −8</td><td rowspan=\"2\" valign=\"middle\">&nbsp;&nbsp;&nbsp;&nbsp;</td>"
             "<td rowspan=\"2\" "
             "valign=\"middle\" nowrap>M′<sup>12</sup><sub>13</sub>&nbsp;=</td><td nowrap>&nbsp;6"
             "&nbsp;&nbsp;&nbsp;</td><td nowrap>8&nbsp;</td><td rowspan=\"2\" "
             "valign=\"middle\">&nbsp;= "
             "6·2 − 8·1 = 4</td></tr>\n<tr><td nowrap>&nbsp;5&nbsp;&nbsp;&nbsp;</td><td "
             "nowrap>7&nbsp;</td><td nowrap>"
             "&nbsp;1&nbsp;&nbsp;&nbsp;</td><td nowrap>2&nbsp;</td></tr></table>\n<p "
             "style=\"margin-top:0px; "
             "margin-bottom:6px; line-height: 140%; page-break-inside: avoid\">"
             "A<sup>12</sup><sub>13</sub> = (−1)<sup>1+2+1+3</sup>·M′<sup>12</sup><sub>13</sub> = "
             "−4;&nbsp;&nbsp; M<sup>12</sup><sub>13</sub>·A<sup>12</sup><sub>13</sub> = (−8)·(−4) "
             "= "
             "32</p>\n",
             "<p style=\"margin-top:10px; margin-bottom:4px; page-break-after: avoid\">Сумма "
             "произведений: Δ = 0 + 32 − 24 + 80 − 80 + 64 = "
             "72</p>\n",
             ">Проверка: разложение по строкам 3 и 4 даёт Δ = 72 — совпадает с ответом.</p>\n",
             "><b>Ответ: Δ = 72</b></p>\n</body>\n</html>\n",
         })
        EXPECT_NE(html.find(piece), std::string::npos) << piece;
    // Each number of this example is short, so a rounding sign would mean that an exact value was
    // treated as rounded.
    EXPECT_EQ(html.find("\u2248"), std::string::npos);
}

TEST(SolutionWriters, WorkedExampleAsLatex) {
    const Solution solution = solution_of::SolutionOf(worked_example::Matrix());
    const std::string latex = SolutionLatex(solution, solution_of::Words());
    for (const std::string piece : {
             "\\[\n\\Delta=\\begin{vmatrix}\n1 & 2 & 3 & 4\\\\\n5 & 6 & 7 & 8\\\\\n",
             // Formulas in sentences are not broken, one-letter words are tied
             // to the next.
             "{\\noindent\\raggedright\\relpenalty=10000\\binoppenalty=10000\\interlinepenalty="
             "10000 Строки разложения: 1 "
             "и~2. По теореме Лапласа определитель равен",
             "$\\Delta=\\sum_{1\\le j_1<j_2\\le 4} M^{i_1i_2}_{j_1j_2}A^{i_1i_2}_{j_1j_2}$, "
             "$A^{i_1i_2}_{j_1j_2}=(-1)^{i_1+i_2+j_1+j_2}M'^{i_1i_2}_{j_1j_2}$",
             // Each pair: its minor and complementary minor in the textbooks'
             // notation, each array with its arithmetic, and the complement;
             // a page may break after a pair's last step only.
             "\\begin{align*}\nM^{12}_{12}&=\\begin{vmatrix}1 & 2\\\\5 & 6\\end{vmatrix}=1\\cdot "
             "6-2\\cdot 5={-}4\\\\*\nM'^{12}_{12}&=\\begin{vmatrix}4 & 8\\\\1 & "
             "2\\end{vmatrix}=4\\cdot 2-8\\cdot 1=0\\\\*\nA^{12}_{12}&=(-1)^{1+2+1+2}M'^{12}_{12}=0"
             "\\\\\nM^{12}_{13}",
             // −(M′) only for a negative M′.
             "A^{12}_{13}&=(-1)^{1+2+1+3}M'^{12}_{13}={-}4\\\\\n",
             "A^{12}_{24}&=(-1)^{1+2+2+4}M'^{12}_{24}=-({-}10)=10\\\\\n",
             // The theorem: the minors times their complements.
             // The pairs may break across pages; the sum, the check and the
             // answer are one block.
             "A^{12}_{34}&=(-1)^{1+2+3+4}M'^{12}_{34}={-}16\n\\end{align*}\n\\endgroup\n\\par"
             "\\noindent\\begin{minipage}{\\linewidth}\nпоэтому\n\\begin{align*}\n"
             "\\Delta&=({-}4)\\cdot 0+({-}8)\\cdot ({-}4)+({-}12)\\cdot "
             // A line broken at "+" ends with it too.
             "2+({-}4)\\cdot ({-}20)+({-}8)\\cdot 10+{}\\\\*\n&\\quad{}+({-}4)\\cdot "
             "({-}16)\\\\*\n",
             // The result on a line of its own, in the "=" column; the check
             // and the answer on its page.
             "&=0+32-24+80-80+64\\\\*\n&=72\n\\end{align*}\n{\\noindent",
             "{\\noindent\\raggedright\\relpenalty=10000\\binoppenalty=10000\\interlinepenalty="
             "10000 Проверка: разложение "
             "по строкам 3 и~4 даёт $\\Delta=72$~--- совпадает с~ответом.\\par}\n"
             "{\\noindent\\raggedright\\relpenalty=10000\\binoppenalty=10000\\interlinepenalty="
             "10000 Ответ: "
             "$\\Delta=72$\\par}\n\\end{minipage}\n",
         })
        EXPECT_NE(latex.find(piece), std::string::npos) << piece << "\n" << latex;
    // The LaTeX form of the check for the rounding sign.
    EXPECT_EQ(latex.find("\\approx"), std::string::npos);
    // Every sentence is Russian.
    for (const char* english : {"The ", "where", "so that", " and "})
        EXPECT_EQ(latex.find(english), std::string::npos) << english;
}

TEST(SolutionWriters, LatexDocumentHasARussianPreamble) {
    const Solution solution = solution_of::SolutionOf(worked_example::Matrix());
    const std::string document = SolutionLatexDocument(solution, solution_of::Words());
    // The beginning is compared up to the first displayed formula, which shows that the preamble
    // is followed directly by the solution's body.
    EXPECT_TRUE(document.starts_with(
        "\\documentclass[a4paper]{article}\n\\usepackage[T2A]{fontenc}\n"
        "\\usepackage[utf8]{inputenc}\n\\usepackage[russian]{babel}\n"
        "\\usepackage{amsmath}\n\\usepackage[margin=2cm]{geometry}\n\\begin{document}\n\\[\n"))
        << document;
    // The body must be closed and nothing may follow the end of the document.
    EXPECT_TRUE(document.ends_with("Ответ: $\\Delta=72$\\par}\n\\end{minipage}\n\\end{document}\n"))
        << document;
}

TEST(SolutionWriters, PlainTextIsOfTheRunNotOfLaterRuns) {
    const Solution first = solution_of::SolutionOf(worked_example::Matrix());
    // The same matrix expanded along rows 3 and 4. Both solutions exist before either is written,
    // so a writer that took its rows from the latest run would give the same text twice.
    const Solution other = solution_of::SolutionOf(worked_example::Matrix(), ".", 3, 4);
    const std::string text = SolutionText(other, solution_of::Words());
    EXPECT_NE(text, SolutionText(first, solution_of::Words()));
    EXPECT_NE(text.find("\nСтроки разложения: 3 и 4.\n"), std::string::npos);
    // The exponent and the indices must name the chosen rows: 3 + 4 + 1 + 2.
    EXPECT_NE(text.find("\nA(34|12) = (−1)^(3+4+1+2)·M′(34|12) = "), std::string::npos);
    // The check uses the two rows that were not chosen, here 1 and 2, and the determinant is again
    // 72.
    EXPECT_NE(text.find("\nПроверка: разложение по строкам 1 и 2 даёт Δ = 72"), std::string::npos);
}

TEST(SolutionWriters, HtmlEscapesEveryText) {
    solution_of::Rows rows = worked_example::Matrix();
    rows[0][0] = "1<0";  // a number when "<" is the separator
    // A separator with no digit after it is accepted as well; the value is 2.
    rows[0][1] = "2<";
    const Solution solution = solution_of::SolutionOf(rows, "<");
    // The words are data to the writer just as the cells are, so markup in a title or a heading
    // must come out as text.
    engine::SolutionWords words = solution_of::Words();
    words.title = "<script>alert(\"x\")</script>";
    words.columns = "M & 'm'";
    words.theorem = "<b>";
    const std::string html = SolutionHtml(solution, words);
    // Looks for the opening of the tag alone, so the tag is caught whatever follows its name.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    // The cells in the handout's notation: the decimal comma.
    EXPECT_EQ(Seen(html).find("<b>"), Seen(html).find("<b>1,0</b>"));
    // The angle brackets and the double quotes are replaced, and the round brackets stay as they
    // are.
    EXPECT_NE(html.find("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(Unstyled(html).find("<b>M &amp; &#39;m&#39;&nbsp;1&nbsp;и&nbsp;2</b>"),
              std::string::npos);
    // The cell with the trailing separator enters the product as a plain 2, and the first keeps
    // its zero: 1,0.
    EXPECT_NE(Seen(html).find("1,0·6 − 2·5"), std::string::npos);
    EXPECT_EQ(html.find("1<0"), std::string::npos);
    // On paper too.
    const std::string printed =
        SolutionHtml(BuildSolutionModel(solution, words), HtmlTarget::kPrint);
    EXPECT_EQ(printed.find("1<0"), std::string::npos);
    // Reaching the number in the printed form shows that the cell was rewritten there and not
    // simply left out.
    EXPECT_NE(Seen(printed).find("<b>1,0</b>"), std::string::npos);
}

// A number as typed or computed, and the LaTeX it must become.
struct NumberCase {
    const char* name;
    std::string text;
    std::string latex;
};

class LatexNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LatexNumbers, AreWrittenSafely) {
    EXPECT_EQ(LatexNumber(GetParam().text), GetParam().latex);
}

// The braces in {-} and {,} keep TeX from setting an operator's or a list's spacing around them. A
// mantissa of 1 is dropped before a power, so 1E-3 is 10^{-3}. The long number has 80 digits and
// fills two lines of forty; with a minus its first line still holds forty digits, so the sign does
// not count.
INSTANTIATE_TEST_SUITE_P(
    Texts, LatexNumbers,
    ::testing::Values(
        NumberCase{"Whole", "72", "72"}, NumberCase{"BlanksAroundGo", "   5  ", "5"},
        NumberCase{"SignsKeepNoSpacing", "-4", "{-}4"},
        NumberCase{"ExponentAsPowerOfTen", "2.5E-7", "2.5\\cdot 10^{-7}"},
        NumberCase{"PlusOfExponentDropped", "+1.5e+3", "{+}1.5\\cdot 10^{3}"},
        NumberCase{"OneTimesAPowerIsThePower", "1E-3", "10^{-3}"},
        NumberCase{"MinusOneTimesAPower", "-1E15", "{-}10^{15}"},
        NumberCase{"BeyondTheFixedFormWithComma", "8,69605474204011E18",
                   "8{,}69605474204011\\cdot 10^{18}"},
        NumberCase{"LetterWithoutDigitsAfterItStays", "1E", "1\\mathrm{E}"},
        NumberCase{"CommaIsBraced", "1,5", "1{,}5"}, NumberCase{"HashEscaped", "1#5", "1\\#5"},
        NumberCase{"BracesEscaped", "1{5}", "1\\{5\\}"},
        NumberCase{"TildeAsText", "1~5", "1\\text{\\textasciitilde}5"},
        NumberCase{"BackslashAsSymbol", "1\\5", "1\\backslash5"},
        NumberCase{"InnerBlank", "1 5", "1\\ 5"}, NumberCase{"MiddleDot", "1\u00b75", "1{\\cdot}5"},
        NumberCase{"ArabicSeparatorIsADecimalComma", "-7\u066b25", "{-}7{,}25"},
        NumberCase{"OtherCharacterByCodePoint", "1\u04365", "1\\text{\\scriptsize U+0436}5"},
        NumberCase{"FourByteCharacter", "1\U0001F6005", "1\\text{\\scriptsize U+1F600}5"},
        // Each line but the last marks that the number goes on.
        NumberCase{"LongNumberInLinesOfForty", "  1" + std::string(79, '0') + "  ",
                   "\\begin{array}{@{}l@{}}1" + std::string(39, '0') + "\\ldots\\\\" +
                       std::string(40, '0') + "\\end{array}"},
        NumberCase{"LongNegativeNumberHasOneMinus", "-1" + std::string(79, '0'),
                   "\\begin{array}{@{}l@{}}{-}1" + std::string(39, '0') + "\\ldots\\\\" +
                       std::string(40, '0') + "\\end{array}"}),
    named_rows::RowName);

// A factor that starts with a sign, blanks aside, or is in scientific form
// is bracketed once: the cells of the minor along columns 1, 2.
struct FactorCase {
    const char* name;
    // The other cells stay those of the worked example, so the arithmetic is this factor times 6,
    // less 2·5.
    std::string topLeft;  // of the matrix, a factor of the first minor
    std::string html;     // the first minor's arithmetic
    std::string latex;
};

class SignedFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(SignedFactors, AreBracketedInEveryWriter) {
    solution_of::Rows rows = worked_example::Matrix();
    // Row 1, column 1 is the first factor of the first minor, so its brackets show up right after
    // the equals sign.
    rows[0][0] = GetParam().topLeft;
    const Solution solution = solution_of::SolutionOf(rows);
    // The marks inside numbers are taken out first; they would split the fragment that is looked
    // for.
    const std::string html = Seen(SolutionHtml(solution, solution_of::Words()));
    EXPECT_NE(html.find(GetParam().html), std::string::npos) << html;
    const std::string latex = SolutionLatex(solution, solution_of::Words());
    EXPECT_NE(latex.find(GetParam().latex), std::string::npos) << latex;
}

// Blanks are ignored before the sign is judged: " -2" gives (−2)·6 − 2·5 = −22, bracketed once. A
// plus is dropped together with its need for brackets, so "  +1  " reads like 1. A power of ten is
// bracketed although it is positive, because it is a product or a power itself.
INSTANTIATE_TEST_SUITE_P(
    Cells, SignedFactors,
    ::testing::Values(
        FactorCase{"Plain", "1", "= 1·6 − 2·5 = −4", "=1\\cdot 6-2\\cdot 5="},
        // A plus sign is not written.
        FactorCase{"Plus", "+1", "= 1·6 − 2·5 = −4", "=1\\cdot 6-2\\cdot 5="},
        FactorCase{"Minus", "-1", "= (−1)·6 − 2·5 = −16", "=({-}1)\\cdot 6-2\\cdot 5="},
        FactorCase{"BlankBeforeTheSign", " -2", "= (−2)·6 − 2·5 = −22",
                   "=({-}2)\\cdot 6-2\\cdot 5="},
        FactorCase{"BlanksAroundThePlus", "  +1  ", "= 1·6 − 2·5 = −4", "=1\\cdot 6-2\\cdot 5="},
        FactorCase{"Scientific", "2.5E15", "= (2,5·10<sup>15</sup>)·6 − 2·5",
                   "=(2{,}5\\cdot 10^{15})\\cdot 6-2\\cdot 5"},
        FactorCase{"PowerOfTen", "1E-3", "= (10<sup>−3</sup>)·6 − 2·5",
                   "=(10^{-3})\\cdot 6-2\\cdot 5"}),
    named_rows::RowName);

TEST(SolutionWriters, HtmlEscapesTheCellsOfEveryRow) {
    solution_of::Rows rows = worked_example::Matrix();
    rows[2][0] = "2<";  // a row not chosen
    // With "<" as the separator this is 2.0, which the table shows with a decimal comma.
    rows[3][3] = "2<0";
    const std::string html = SolutionHtml(solution_of::SolutionOf(rows, "<"), solution_of::Words());
    // The separator at the end of the cell is dropped, so the first cell of row 3 reads 2.
    EXPECT_NE(html.find("<th>строка&nbsp;3</th><td>2</td>"), std::string::npos) << html;
    EXPECT_NE(Seen(html).find("<td>1</td><td>1</td><td>2,0</td></tr>"), std::string::npos) << html;
    // Neither of the two cells may keep its raw "<" in the markup, the one with a digit after it
    // nor the one without.
    EXPECT_EQ(html.find("<td>2<</td>"), std::string::npos);
    EXPECT_EQ(html.find("2<0"), std::string::npos);
}

// A number as the solution shows it, read back exactly: "−" or "-", a decimal
// point or comma, digit groups set apart by thin or no-break spaces,
// "·10^k" or "10^k" for a power of ten. Empty for a number that is cut.
std::optional<Decimal> ShownValue(std::string shown) {
    // These blanks differ in length, three bytes for the first two and two for the last, so the
    // erase takes the size of the mark in hand.
    for (const char* blank : {"\u202f", "\u2009", "\u00a0"}) {
        for (std::size_t k; (k = shown.find(blank)) != std::string::npos;)
            shown.erase(k, std::string_view(blank).size());
    }
    // Replaced before the power is read, because std::stoll knows the hyphen but not the
    // three-byte minus sign. A shown 10^−5000 depends on this order.
    for (std::size_t k; (k = shown.find("\u2212")) != std::string::npos;) shown.replace(k, 3, "-");
    std::int64_t power = 0;
    // The power is split off first: its value goes to `power` and the text keeps the mantissa
    // alone.
    if (const std::size_t at = shown.find("10^"); at != std::string::npos) {
        power = std::stoll(shown.substr(at + 3));
        shown.erase(at);
        // The multiplication dot takes two bytes.
        if (shown.ends_with("\u00b7")) shown.erase(shown.size() - 2);
        // A bare power has no mantissa, so 1 is put in: 10^−5000 leaves nothing and becomes 1, and
        // a negative power of ten leaves "-" and becomes -1.
        if (shown.empty() || shown == "-" || shown == "+") shown += "1";
    }
    bool negative = false;
    // One sign is taken off here; a second one would reach the digit loop and make the text
    // unreadable as a number.
    if (!shown.empty() && (shown.front() == '-' || shown.front() == '+')) {
        negative = shown.front() == '-';
        shown.erase(0, 1);
    }
    // The digits are gathered as one whole number, and each digit after the separator lowers the
    // power by one. For 2,5·10^15 the digits are 25 and the power 15 − 1 = 14, so no binary
    // floating point is involved.
    std::string digits;
    bool point = false;
    for (const char c : shown) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            if (point) --power;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            // Anything else ends the reading, a second separator too. The ellipsis of a cut number
            // ends here, which is how such a number comes back empty.
            return std::nullopt;
        }
    }
    // A sign or a separator alone is not a number.
    if (digits.empty()) return std::nullopt;
    // The base is given because GMP's default takes a leading 0 for octal, and 0,5 gives the
    // digits 05.
    const Decimal value(mpz_class(digits, 10), power);
    return negative ? -value : value;
}

// One step of the plain text: whether it is given with "=" or "≈", the
// number it ends in and that number's value.
struct ShownStep {
    // True for "=", false for "≈".
    bool exact = true;
    std::string number;
    // Empty when the number is cut or cannot be read, as ShownValue decides.
    std::optional<Decimal> value;
};

// Reads the last relation of a line, since a line may hold several: "M(12|12) = |1 2; 5 6| = 1·6 −
// 2·5 = −4" ends in −4. The line must hold at least one of the two relations.
ShownStep StepOf(const std::string& line) {
    const std::size_t equals = line.rfind(" = ");
    const std::size_t about = line.rfind(" \u2248 ");
    ShownStep step;
    // The later of the two signs decides, so a line that begins with "=" and ends in a rounding
    // counts as rounded.
    step.exact = about == std::string::npos || (equals != std::string::npos && equals > about);
    // The relation and its blanks take three bytes for "=" and five for "≈", whose sign alone
    // takes three.
    step.number = line.substr(step.exact ? equals + 3 : about + 5);
    // Digit groups are set apart by no-break blanks, so a plain blank before a bracket or a dash
    // is already outside the number.
    if (const std::size_t digits = step.number.find(" ("); digits != std::string::npos)
        step.number.erase(digits);  // "(значащих цифр: 34)"
    if (const std::size_t dash = step.number.find(" \u2014 "); dash != std::string::npos)
        step.number.erase(dash);  // "— совпадает с ответом."
    step.value = ShownValue(step.number);
    return step;
}

// The steps of the lines that start with `symbol`.
std::vector<ShownStep> ReadBack(const std::string& text, const std::string& symbol) {
    std::vector<ShownStep> steps;
    for (std::size_t at = 0; (at = text.find("\n" + symbol, at)) != std::string::npos;) {
        const std::size_t end = text.find('\n', at + 1);
        steps.push_back(StepOf(text.substr(at + 1, end - at - 1)));
        // Continues at the line's closing newline, not after it, because that newline also opens
        // the next line and two wanted lines may be neighbours.
        at = end;
    }
    return steps;
}

// The number of significant digits of a value, 1 for 0.
long long SignificantDigits(const Decimal& value) {
    // Zeros at the end do not count: 1200 has two significant digits. The loop keeps the last
    // character, so 0 gives 1.
    std::string digits = value.Magnitude().get_str();
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return static_cast<long long>(digits.size());
}

// A step's "=" holds for the number it shows, and its "≈" stands before a
// rounding of a value too long to be shown whole.
void ExpectTrue(const ShownStep& step, const Decimal& value, const std::string& what) {
    // The assertions in this helper leave only the helper; the caller goes on to its next step.
    if (step.exact) {
        ASSERT_TRUE(step.value.has_value()) << what << ": " << step.number;
        EXPECT_EQ(*step.value, value) << what << ": = " << step.number;
    } else {
        // A rounding must differ from the true value, or else "=" was due. A cut number has no
        // value to compare and passes this line.
        EXPECT_TRUE(!step.value || *step.value != value) << what << ": ≈ " << step.number;
        // A value of at most kShortDigits significant digits may not be rounded, so a needless "≈"
        // fails here.
        EXPECT_GT(SignificantDigits(value), kShortDigits) << what << ": ≈ " << step.number;
    }
    // A number starts with a digit or a sign, never with its separator.
    ASSERT_FALSE(step.number.empty()) << what;
    // The string is known not to be empty here, so front() is defined. The minus sign takes three
    // bytes and is compared as text, not as this one character.
    const char first = step.number.front();
    EXPECT_TRUE((first >= '0' && first <= '9') || step.number.starts_with("\u2212") ||
                step.number.starts_with("+"))
        << what << ": " << step.number;
}

// A matrix with the separator its cells are written in. The last two members have defaults, so
// most cases leave them out and expand along rows 1 and 2.
struct MatrixCase {
    const char* name;
    solution_of::Rows rows;
    std::string separator;
    RowNumber first = 1;  // the rows chosen
    RowNumber second = 2;
};

// The worked example with some cells replaced. The cells count from 0 along the rows, so the index
// must be from 0 to 15: index 5 is 5 / 4 = 1 and 5 % 4 = 1, the 6 in the second row.
solution_of::Rows With(std::initializer_list<std::pair<int, std::string>> cells) {
    solution_of::Rows rows = worked_example::Matrix();
    for (const auto& [index, text] : cells) rows[index / 4][index % 4] = text;
    return rows;
}

// Whole numbers of up to nine digits whose determinant is 1.
const solution_of::Rows kUnimodular = {{{"33345", "2340165", "-2883032", "1326077"},
                                        {"7147781", "501616976", "-621363138", "284750460"},
                                        {"-519562", "-32437059", "838095509", "-137410492"},
                                        {"-1031974", "-67905071", "979577619", "-172092137"}}};
const solution_of::Rows kNineDigits = {{{"123456789", "987654321", "456789123", "789123456"},
                                        {"314159265", "271828182", "141421356", "173205080"},
                                        {"999999999", "888888888", "777777777", "666666666"},
                                        {"102030405", "506070809", "908070605", "403020100"}}};

const solution_of::Rows kSixDigits = {{{"123456", "987654", "456789", "789123"},
                                       {"314159", "271828", "141421", "173205"},
                                       {"999999", "888888", "777777", "666666"},
                                       {"102030", "506070", "908070", "403020"}}};
// With rows 1 and 3 equal the determinant is exactly 0, however long the products of the expansion
// are.
const solution_of::Rows kTwelveDigitsRowThreeIsRowOne = {
    {{"123456789012", "987654321098", "456789123456", "789123456789"},
     {"314159265358", "271828182845", "141421356237", "173205080756"},
     {"123456789012", "987654321098", "456789123456", "789123456789"},
     {"102030405060", "506070809010", "908070605040", "403020100908"}}};
// The first two columns of rows 1 and 2 and the last two of rows 3 and 4 are long, so the first
// pair multiplies two long values. The last pair is made of the small cells: (3·8 − 4·7)·(2·1 −
// 6·3) = 64.
const solution_of::Rows kOnlyTheLastProductExact = {
    {{"123456789012345678901", "987654321098765432109", "3", "4"},
     {"314159265358979323846", "271828182845904523536", "7", "8"},
     {"2", "6", "141421356237309504880", "173205080756887729352"},
     {"3", "1", "223606797749978969640", "244948974278317809819"}}};

// The diagonal matrix of `first`, `second`, 1 and 1.
solution_of::Rows Diagonal(const std::string& first, const std::string& second = "1") {
    // The zeros are filled in first and the diagonal is written over them. The determinant is the
    // product of `first` and `second`, so a test can choose its digits directly.
    solution_of::Rows rows;
    for (auto& row : rows) row.fill("0");
    rows[0][0] = first;
    rows[1][1] = second;
    rows[2][2] = "1";
    rows[3][3] = "1";
    return rows;
}

std::vector<MatrixCase> Matrices() {
    solution_of::Rows decimals;
    for (int k = 0; k < 16; ++k) {
        std::string cell = sample_matrices::kLongDecimals[static_cast<std::size_t>(k)];
        // Each sample must contain a point: with none, find gives npos and replace throws.
        cell.replace(cell.find('.'), 1, ",");
        decimals[k / 4][k % 4] = cell;
    }
    const std::string pi = "31415926535897932384626433832795028841971693993751058209749445923";
    solution_of::Rows longCells;
    // Every third cell, starting with the second, is negative, and the digits begin one place
    // later in each cell. The lengths after the comma go 16, 28, 40, 52 along a row; the last cell
    // gets 49, because substr stops at the end of the digits.
    for (int k = 0; k < 16; ++k)
        longCells[k / 4][k % 4] = std::string(k % 3 == 1 ? "-" : "") + pi.substr(k, 1) + "," +
                                  pi.substr(k + 1, 16 + (k % 4) * 12);
    // The names become the names of the tests, so they must differ. In EveryMinorZero the second
    // row is twice the first. In RoundedMinorTimesZero the four long cells lie in the first minor,
    // whose complement stays 4·2 − 8·1 = 0.
    return {
        {"WorkedExample", worked_example::Matrix(), "."},
        {"Unimodular", kUnimodular, "."},
        {"NineDigits", kNineDigits, "."},
        {"DecimalsWithComma", decimals, ","},
        {"Exponents", With({{0, "1E18"}, {2, "-2.5e-7"}, {5, "1E-3"}}), "."},
        {"LongCellsWithComma", longCells, ","},
        {"EveryMinorZero", With({{4, "2"}, {5, "4"}, {6, "6"}, {7, "8"}}), "."},
        // Products beyond the fifteen digits of exact minors and complements.
        {"SixDigits", kSixDigits, "."},
        // Rounded products, an exact determinant.
        {"TwelveDigitsRowThreeIsRowOne", kTwelveDigitsRowThreeIsRowOne, "."},
        // The products of the first pair rounded, of the last exact.
        {"OnlyTheLastProductExact", kOnlyTheLastProductExact, "."},
        // Minors below the number range, which the panes show as 0.
        {"MinorsBelowTheRange", Diagonal("1E-2500", "1E-2500"), "."},
        // Whole numbers whose determinant is 3.
        {"TwoDigitsDeterminantThree",
         {{{"3", "-7", "2", "-2"},
           {"18", "-41", "13", "-8"},
           {"21", "-47", "17", "1"},
           {"18", "-33", "22", "32"}}},
         "."},
        {"SixDigitsDeterminantThree",
         {{{"3", "205", "481", "660"},
           {"978", "66831", "157483", "215893"},
           {"2010", "136954", "54179", "151324"},
           {"741", "49951", "-343588", "-747535"}}},
         "."},
        {"TwelveDigitsDeterminantThree",
         {{{"3", "-650708", "-460160", "401924"},
           {"-2744949", "595386757965", "421038353480", "-367753900267"},
           {"-1764654", "382757679198", "377907269681", "-105624311449"},
           {"1081482", "-234575496804", "-352298867271", "-34284360866"}}},
         "."},
        {"ExponentsMixedWithSmallNumbers",
         With({{0, "7500000000000"}, {2, "-2.5e-7"}, {5, "1E-20"}, {10, "1E25"}}), "."},
        // A minor too long to show whole, times exactly 0.
        {"RoundedMinorTimesZero",
         With({{0, "123456789012345678901"},
               {1, "987654321098765432109"},
               {4, "314159265358979323846"},
               {5, "271828182845904523536"}}),
         "."},
        {"ZeroRowOfMinusZeros", With({{12, "-0"}, {13, "0"}, {14, "-0"}, {15, "0"}}), "."},
        {"RowsTwoAndFour", kSixDigits, ".", 2, 4},
        {"RowsThreeAndFour", With({{0, "1,5"}, {9, "-2,25"}}), ",", 3, 4},
    };
}

// Both tests of this suite run over each matrix: one checks the plain text against the run's
// values, the other the HTML and LaTeX against the plain text.
class PlainText : public ::testing::TestWithParam<MatrixCase> {};

// Every number of the plain text read back exactly: each "=" holds for the
// shown number, each "≈" stands before a rounding, and the rounding sentence
// and the sentence on zero minors are there exactly when they apply.
TEST_P(PlainText, ReadsBackToTheRunsNumbers) {
    const Solution solution = solution_of::SolutionOf(GetParam().rows, GetParam().separator,
                                                      GetParam().first, GetParam().second);
    const std::string text = SolutionText(solution, solution_of::Words());
    // Minor and product alternate in this list: the minor of pair p, counted from 0, is at 2p and
    // its product at 2p + 1.
    const std::vector<ShownStep> minors = ReadBack(text, "M(");
    const std::vector<ShownStep> complementMinors = ReadBack(text, "M\u2032(");
    const std::vector<ShownStep> complements = ReadBack(text, "A(");
    // The counts are asserted because the loop below indexes the lists by pair; with a line
    // missing it would read past their ends or compare the wrong steps.
    ASSERT_EQ(minors.size(), 12u);  // each minor, and each product after it
    ASSERT_EQ(complementMinors.size(), 6u);
    ASSERT_EQ(complements.size(), 6u);
    for (std::size_t p = 0; p < 6; ++p) {
        const SolutionPair& pair = solution.pairs[p];
        const std::string name = "pair " + std::to_string(p + 1);
        ExpectTrue(minors[2 * p], pair.minorValue, name + " minor");
        // The pair keeps the complement with its sign applied, while M′ is shown without it, so
        // the sign is taken back when the exponent is odd. For columns 1 and 3 of the worked
        // example −4 becomes 4 again.
        ExpectTrue(complementMinors[p],
                   pair.NegativeSign() ? -pair.complementValue : pair.complementValue,
                   name + " complementary minor");
        ExpectTrue(complements[p], pair.complementValue, name + " complement");
        ExpectTrue(minors[2 * p + 1], pair.productValue, name + " product");
    }
    const std::vector<ShownStep> answer = ReadBack(text, "Ответ: Δ");
    ASSERT_EQ(answer.size(), 1u);
    ExpectTrue(answer.front(), solution.totalValue, "answer");
    const std::vector<ShownStep> check = ReadBack(text, "Проверка:");
    ASSERT_EQ(check.size(), 1u);
    // The check expands along the other two rows but must arrive at the same determinant.
    ExpectTrue(check.front(), solution.totalValue, "check");
    // The exact value when the answer is rounded, and only then.
    const std::vector<ShownStep> exact = ReadBack(text, "Точное значение");
    EXPECT_EQ(exact.size(), answer.front().exact ? 0u : 1u) << text;
    // Runs at most once. The line may itself show a rounding, when even the exact value has too
    // many digits to print, and ExpectTrue accepts both.
    for (const ShownStep& step : exact) ExpectTrue(step, solution.totalValue, "exact value");
    // The sum: "=" when every product is shown exactly, and then the shown
    // products add up to the shown sum.
    const std::size_t sumStart = text.find("\nСумма произведений: Δ = ");
    ASSERT_NE(sumStart, std::string::npos);
    // The line without its newlines: the start skips the first, and the length stops before the
    // second.
    const std::string sumLine =
        text.substr(sumStart + 1, text.find('\n', sumStart + 1) - sumStart - 1);
    const ShownStep sum = StepOf(sumLine);
    // The products stand at the odd positions of the list, after their minors.
    bool productsExact = true;
    for (std::size_t p = 1; p < minors.size(); p += 2)
        productsExact = productsExact && minors[p].exact;
    // One rounded product is enough to make the sum a rounding, even if the total itself is short
    // and exact.
    EXPECT_EQ(sum.exact, productsExact && answer.front().exact) << sumLine;
    // With rounded terms the shown numbers need not add up, so the addition is done for exact sums
    // alone.
    if (sum.exact) {
        // The size is taken from the text because Δ has two bytes; the first term starts five
        // bytes after the match.
        const std::size_t first = sumLine.find("Δ = ") + std::string_view("Δ = ").size();
        // Ends before the last " = ", which leaves the terms without their total.
        const std::string terms = sumLine.substr(first, sumLine.rfind(" = ") - first);
        // Starts at zero. For the worked example it runs 0, 32, 8, 88, 8, 72.
        Decimal added;
        std::size_t from = 0;
        bool negative = false;
        while (true) {
            const std::size_t plus = terms.find(" + ", from);
            const std::size_t minus = terms.find(" \u2212 ", from);
            // The nearer operator ends the term. npos is the largest value, so a missing operator
            // loses to one that is found, and both missing means the last term. A leading minus of
            // the first term has no blanks around it and is not taken for an operator.
            const std::size_t next = std::min(plus, minus);
            const std::optional<Decimal> term = ShownValue(terms.substr(from, next - from));
            ASSERT_TRUE(term.has_value()) << terms.substr(from, next - from);
            added = negative ? added - *term : added + *term;
            // Left after the term was added, so that the last one counts too.
            if (next == std::string::npos) break;
            // The operator found here belongs to the next term, hence it is stored for the next
            // round.
            negative = next == minus;
            // " + " has three bytes, and " − " five because of its longer sign.
            from = next + (negative ? 5 : 3);
        }
        ASSERT_TRUE(sum.value.has_value()) << sumLine;
        EXPECT_EQ(added, *sum.value) << sumLine;
    }
    EXPECT_TRUE(text.ends_with("\n")) << text;
    // One minus sign, the matrix's included, and a power of ten as one.
    const std::string steps = text.substr(text.find("\nСтроки разложения"));
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
    // Searched from the expansion on, so it covers the steps and the answer but not the matrix,
    // whereas the search for the hyphen takes in the whole text.
    EXPECT_EQ(steps.find('E'), std::string::npos) << steps;
    EXPECT_NE(text.find(" — совпадает с ответом.\n"), std::string::npos) << text;
    // The sentence on "≈" stands wherever "≈" does.
    const std::string rounded = solution_of::Words().rounded;
    // The sentence is cut from a copy before the sign is looked for; otherwise a "≈" inside the
    // sentence itself would justify the sentence.
    const std::size_t sentence = text.find(rounded);
    std::string others = text;
    if (sentence != std::string::npos) others.erase(sentence, rounded.size());
    EXPECT_EQ(sentence != std::string::npos, others.find("\u2248") != std::string::npos) << text;
    // "Every minor is 0" only when every minor is 0 exactly.
    bool everyMinorZero = true;
    // Asks the exact values, not the shown texts: the minor of 1E-2500 and 1E-2500 is 10^−5000,
    // which is tiny but not zero, so the sentence must be absent there.
    for (const SolutionPair& pair : solution.pairs)
        everyMinorZero = everyMinorZero && pair.minorValue.IsZero();
    EXPECT_EQ(text.find(solution_of::Words().zero) != std::string::npos, everyMinorZero) << text;
}

// The relation of each line after the steps as the plain text gives it.
std::string TextRelation(const std::string& text, const std::string& start) {
    // The plain text is the measure for the other two writers. "none" means that it has no such
    // line, and the first line decides if there are several.
    const std::vector<ShownStep> steps = ReadBack(text, start);
    if (steps.empty()) return "none";
    return steps.front().exact ? "=" : "≈";
}

TEST_P(PlainText, HtmlAndLatexAgreeOnRoundings) {
    const Solution solution = solution_of::SolutionOf(GetParam().rows, GetParam().separator,
                                                      GetParam().first, GetParam().second);
    // One model serves all three writers, so a difference between them arises in the writing and
    // not in the rounding.
    const SolutionModel model = BuildSolutionModel(solution, solution_of::Words());
    const std::string text = SolutionText(model);
    const std::string html = Seen(SolutionHtml(model));
    const std::string latex = SolutionLatex(model);
    // The sign may be missing from all three or present in all three, but not in one alone.
    const bool rounded = text.find("\u2248") != std::string::npos;
    EXPECT_EQ(html.find("\u2248") != std::string::npos, rounded);
    EXPECT_EQ(latex.find("\\approx") != std::string::npos, rounded);
    // The exact value, the check and the answer with the text's relations.
    const std::pair<std::string, std::string> lines[] = {
        {"Точное значение", "Точное значение: "}, {"Проверка:", "даёт "}, {"Ответ: Δ", "Ответ: "}};
    // Each entry has the start of the plain text's line and the words that stand right before Δ in
    // the HTML and the LaTeX.
    for (const auto& [start, before] : lines) {
        const std::string relation = TextRelation(text, start);
        // A line missing from the text must be missing from the other two as well, as happens to
        // the exact value when the answer is not rounded.
        if (relation == "none") {
            EXPECT_EQ(html.find(before + "Δ"), std::string::npos) << start;
            EXPECT_EQ(latex.find(before + "$\\Delta"), std::string::npos) << start;
            continue;
        }
        const bool exact = relation == "=";
        EXPECT_NE(html.find(before + "Δ" + (exact ? " = " : " \u2248 ")), std::string::npos)
            << start << " " << relation;
        EXPECT_NE(latex.find(before + "$\\Delta" + (exact ? "=" : "\\approx")), std::string::npos)
            << start << " " << relation;
    }
    // The LaTeX's products line says "=" only when every product is shown
    // exactly.
    bool productsExact = true;
    const std::vector<ShownStep> minorsAndProducts = ReadBack(text, "M(");
    for (std::size_t p = 1; p < minorsAndProducts.size(); p += 2)
        productsExact = productsExact && minorsAndProducts[p].exact;
    // The sum's block begins here. Searching from this place on skips the aligned steps of the
    // pairs.
    const std::size_t sum = latex.find("\\begin{minipage}");
    ASSERT_NE(sum, std::string::npos);
    // After "\Delta&=" and the minors times their complements, the first
    // step of the "=" column.
    const std::size_t products = std::min(latex.find("\n&=", sum), latex.find("\n&\\approx", sum));
    ASSERT_NE(products, std::string::npos) << latex.substr(sum);
    // The earlier of the two relations was found above, and this tells which it is.
    EXPECT_EQ(latex.compare(products, 3, "\n&=") == 0, productsExact) << latex.substr(sum);
    // The matrix's cells with the minus sign, too.
    EXPECT_EQ(html.find("<td>-"), std::string::npos) << html;
    // Chosen cells are set in bold, so both kinds of cell are looked at.
    EXPECT_EQ(html.find("<b>-"), std::string::npos) << html;
    // No zero is written under a minus sign.
    for (const std::string& written : {text, html}) {
        for (std::size_t at = 0; (at = written.find("\u22120", at)) != std::string::npos; ++at) {
            // The minus sign takes three bytes and the zero one, so the next character is at + 4.
            // "−0,5" is fine; "−0" followed by a blank or a bracket is a zero with a sign and
            // fails.
            const char next = written[at + 4];
            EXPECT_TRUE((next >= '0' && next <= '9') || next == '.' || next == ',')
                << written.substr(at, 40);
        }
    }
    // The braced minus and the zero are four characters. An opening brace may follow, because the
    // decimal comma is written {,} as in {-}0{,}5.
    for (std::size_t at = 0; (at = latex.find("{-}0", at)) != std::string::npos; ++at) {
        const char next = latex[at + 4];
        EXPECT_TRUE((next >= '0' && next <= '9') || next == '.' || next == '{')
            << latex.substr(at, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Matrices, PlainText, ::testing::ValuesIn(Matrices()), named_rows::RowName);

// Nine-digit cells: every step is short enough to be shown exactly, the
// determinant of 34 digits is the answer and no "≈" is left. Twelve-digit
// cells: the products are rounded, the sum says that its answer is exact.
TEST(SolutionWriters, ShortDeterminantIsTheExactAnswer) {
    const Solution nine = solution_of::SolutionOf(kNineDigits);
    const std::string text = SolutionText(nine, solution_of::Words());
    // Written with plain blanks, which Thin and LatexThin turn into the blanks of each writer. It
    // has 35 digits, of which the zero at the end is not significant.
    const std::string total = "17 428 537 205 915 117 260 065 985 516 590 360";
    // The check follows the sum line directly, so no sentence about rounding stands between them.
    EXPECT_NE(text.find(" = " + Thin(total) + "\nПроверка: разложение по строкам 3 и 4 даёт Δ = "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nОтвет: Δ = " + Thin(total) + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\u2248"), std::string::npos) << text;
    EXPECT_EQ(text.find("Точное значение"), std::string::npos) << text;
    const std::string latex = SolutionLatex(nine, solution_of::Words());
    EXPECT_NE(latex.find("Ответ: $\\Delta=" + LatexThin(total) + "$"), std::string::npos) << latex;
    // The total has a line of its own in the LaTeX sum, as the last line of the aligned block.
    EXPECT_NE(latex.find("&=" + LatexThin(total) + "\n\\end{align*}"), std::string::npos) << latex;
    // Here rows 1 and 3 are equal, so the answer is exactly 0 although the sum above it had to be
    // marked as rounded.
    const std::string twelve =
        SolutionText(solution_of::SolutionOf(kTwelveDigitsRowThreeIsRowOne), solution_of::Words());
    EXPECT_NE(twelve.find(" ≈ 0\nСлагаемые суммы округлены, а ответ — их точная сумма.\n"),
              std::string::npos)
        << twelve;
    // The answer keeps its "=", which the rounding of the terms must not weaken.
    EXPECT_NE(twelve.find("\nОтвет: Δ = 0\n"), std::string::npos) << twelve;
}

// The exact value of a rounded determinant: every digit up to 300 of them,
// its sign and its leading zero kept; beyond, its leading digits and "≈"; a
// value with few digits but far from 1 as a power of ten, exactly.
struct ExactLineCase {
    const char* name;
    solution_of::Rows rows;
    // The complete line without its newlines. A line that begins with the word for the answer says
    // that no separate exact value is expected.
    std::string line;
};

class ExactValueLines : public ::testing::TestWithParam<ExactLineCase> {};

TEST_P(ExactValueLines, GiveTheDeterminantExactly) {
    const Solution solution = solution_of::SolutionOf(GetParam().rows);
    const std::string text = SolutionText(solution, solution_of::Words());
    // With a newline on both sides, a line that goes on after the expected text does not match.
    EXPECT_NE(text.find("\n" + GetParam().line + "\n"), std::string::npos) << text;
    // Both sides are truth values: the exact-value line is absent exactly when the expected line
    // is the answer itself.
    EXPECT_EQ(text.find("Точное значение") == std::string::npos,
              GetParam().line.starts_with("Ответ"))
        << text;
}

// Four times ten digits and three more. Grouped from the decimal comma onwards, they make fourteen
// groups of three and a single 3.
const std::string kFortyThree = "1234567890123456789012345678901234567890123";
// Its digits as the handout groups them after a decimal comma.
const std::string kFortyThreeGrouped =
    Thin("123 456 789 012 345 678 901 234 567 890 123 456 789 012 3");

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int k = 0; k < times; ++k) repeated += text;
    return repeated;
}

// The first value has 1 + 298 + 1 = 300 digits; its 299 decimals are 99 groups of zeros and 01. In
// the second the complement of columns 1 and 2 is 0, so the product of the two long cells drops
// out. What is left is −28 + 8·10^−399, which has 2 digits before the comma and 399 after it, 401
// in all. A zero before the comma is not counted, so the third has 43.
INSTANTIATE_TEST_SUITE_P(
    Determinants, ExactValueLines,
    ::testing::Values(
        ExactLineCase{
            "ThreeHundredDigitsAreWhole", Diagonal("1." + std::string(298, '0') + "1"),
            "Точное значение: Δ = 1," + Repeated(Thin("000 "), 99) + "01 (значащих цифр: 300)"},
        // Products of 400-digit cells: about 800 digits.
        ExactLineCase{"BeyondThreeHundredDigitsAreCut",
                      With({{0, "1." + std::string(398, '0') + "1"},
                            {5, "1." + std::string(398, '0') + "1"}}),
                      "Точное значение: Δ ≈ −2," +
                          Thin("799 999 999 999 999 999 999 999 999 999 999 999 999…·10^1") + " " +
                          "(значащих цифр: 401)"},
        ExactLineCase{"BelowOneKeepsItsLeadingZero", Diagonal("0." + kFortyThree),
                      "Точное значение: Δ = 0," + kFortyThreeGrouped + " (значащих цифр: 43)"},
        ExactLineCase{"NegativeKeepsItsMinus", Diagonal("-0." + kFortyThree),
                      "Точное значение: Δ = −0," + kFortyThreeGrouped + " (значащих цифр: 43)"},
        // Few digits far from 1: the answer itself, as a power of ten.
        ExactLineCase{"FewDigitsFarFromOneAreTheAnswer", Diagonal("1E-2500", "1E-2500"),
                      "Ответ: Δ = 10^−5000"}),
    named_rows::RowName);

TEST(SolutionWriters, EveryMinorZeroSaysSo) {
    const std::string sentence =
        "Все миноры второго порядка в строках разложения равны нулю, поэтому определитель равен "
        "нулю.";
    // The second row is twice the first, so each minor of the two rows vanishes, whatever rows 3
    // and 4 hold.
    const Solution zero = solution_of::SolutionOf(With({{4, "2"}, {5, "4"}, {6, "6"}, {7, "8"}}));
    EXPECT_EQ(zero.total, "0");
    EXPECT_NE(SolutionText(zero, solution_of::Words()).find("\n" + sentence + "\n"),
              std::string::npos);
    EXPECT_NE(SolutionHtml(zero, solution_of::Words()).find(">" + sentence + "</p>"),
              std::string::npos);
    EXPECT_NE(SolutionLatex(zero, solution_of::Words())
                  .find("Все миноры второго порядка в~строках разложения равны нулю, поэтому "
                        "определитель равен нулю."),
              std::string::npos);
    // The worked example has a complement and a product that are 0, but no minor that is, so the
    // sentence must stay away.
    const Solution worked = solution_of::SolutionOf(worked_example::Matrix());
    EXPECT_EQ(SolutionText(worked, solution_of::Words()).find(sentence), std::string::npos);
}

// A zero line or two equal or proportional lines: the reason the
// determinant is 0 comes first, in each writer, before the expansion.
struct ReasonCase {
    const char* name;
    solution_of::Rows rows;
    // The beginning of the sentence only; the test adds the common ending.
    std::string reason;  // empty: none
};

class ReasonFirst : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ReasonFirst, StandsBeforeTheExpansion) {
    const Solution solution = solution_of::SolutionOf(GetParam().rows);
    const SolutionModel model = BuildSolutionModel(solution, solution_of::Words());
    const std::string text = SolutionText(model);
    const std::string html = SolutionHtml(model);
    const std::string latex = SolutionLatex(model);
    const std::string& reason = GetParam().reason;
    // The ending shared by all reasons. Its last words also serve to show that no reason was given
    // at all.
    const std::string gives = ", поэтому Δ = 0; разложение это подтверждает.";
    if (reason.empty()) {
        for (const std::string* written : {&text, &html, &latex})
            EXPECT_EQ(written->find("разложение это подтверждает"), std::string::npos) << *written;
        return;
    }
    // Compared as an exact value, so a tiny determinant shown as 0 would not pass.
    EXPECT_EQ(solution.totalValue, Decimal());
    // The sentence is expected directly below the line that names the chosen rows, with nothing
    // between them.
    EXPECT_NE(text.find("\nСтроки разложения: 1 и 2.\n" + reason + gives + "\n"), std::string::npos)
        << text;
    EXPECT_NE(html.find(">" + reason + gives + "</p>"), std::string::npos) << html;
    EXPECT_LT(html.find(reason), html.find("<thead>"));
    std::string tied = reason;  // "Строки 1 и~3"
    if (const std::size_t at = tied.find(" и "); at != std::string::npos)
        tied.replace(at, 4, " и~");
    // Looks for the tied form with the formula in math mode. A reason about one line holds no "и"
    // and is searched for unchanged.
    const std::size_t inLatex =
        latex.find(tied + ", поэтому $\\Delta=0$; разложение это подтверждает.");
    EXPECT_NE(inLatex, std::string::npos) << latex;
    // The position matters as well as the presence: the reason must come before the first aligned
    // steps.
    EXPECT_LT(inLatex, latex.find("\\begin{align*}"));
}

// Zero is judged by value, so 0, -0, 0.0 and 0E5 make a zero row. Equal lines are also
// proportional, with factor 1, but are called equal. In the case of proportional columns the
// fourth is −0.5 times the first: −0.5, −2.5, −1, −1.5.
INSTANTIATE_TEST_SUITE_P(
    Matrices, ReasonFirst,
    ::testing::Values(ReasonCase{"None", worked_example::Matrix(), ""},
                      ReasonCase{"ZeroRow", With({{12, "0"}, {13, "-0"}, {14, "0.0"}, {15, "0E5"}}),
                                 "Строка 4 нулевая"},
                      ReasonCase{"ZeroColumn", With({{1, "0"}, {5, "0"}, {9, "0"}, {13, "0"}}),
                                 "Столбец 2 нулевой"},
                      ReasonCase{"EqualRows", With({{8, "1"}, {9, "2"}, {10, "3"}, {11, "4"}}),
                                 "Строки 1 и 3 равны"},
                      ReasonCase{"ProportionalRows", With({{4, "2"}, {5, "4"}, {6, "6"}, {7, "8"}}),
                                 "Строки 1 и 2 пропорциональны"},
                      ReasonCase{"EqualColumns", With({{3, "1"}, {7, "5"}, {11, "2"}, {15, "3"}}),
                                 "Столбцы 1 и 4 равны"},
                      ReasonCase{"ProportionalColumns",
                                 With({{3, "-0.5"}, {7, "-2.5"}, {11, "-1"}, {15, "-1.5"}}),
                                 "Столбцы 1 и 4 пропорциональны"},
                      // Proportional in all but one place: no reason.
                      ReasonCase{"AlmostProportional",
                                 With({{4, "2"}, {5, "4"}, {6, "6"}, {7, "8.000001"}}), ""}),
    named_rows::RowName);

TEST(SolutionWriters, ZeroComplementUnderAMinusIsZero) {
    // All 16 cells are 0, so each complement is 0, including those whose sign is negative.
    solution_of::Rows zeros;
    for (auto& row : zeros) row.fill("0");
    const Solution solution = solution_of::SolutionOf(zeros);
    const std::string latex = SolutionLatex(solution, solution_of::Words());
    EXPECT_EQ(latex.find("{-}0"), std::string::npos) << latex;
    EXPECT_EQ(latex.find("-(0)"), std::string::npos) << latex;
    const std::string text = SolutionText(solution, solution_of::Words());
    EXPECT_EQ(text.find("\u22120"), std::string::npos) << text;
    // The exponent 1 + 2 + 1 + 3 = 7 is odd and would give −0; the line must show a plain 0.
    EXPECT_NE(text.find("\nA(12|13) = (−1)^(1+2+1+3)·M′(12|13) = 0\n"), std::string::npos) << text;
}

// A long number's chunks: never more than forty code points, never cut
// inside a character, the separator with its digits on both sides.
struct ChunkCase {
    const char* name;
    std::string text;
    std::string separator;
    // The largest number of code points in a chunk, not of bytes: the Arabic separator takes two
    // bytes but counts as one.
    std::size_t size;
    std::vector<std::string> chunks;
};

class Chunks : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(Chunks, KeepCharactersAndSeparatorsWhole) {
    EXPECT_EQ(NumberChunks(GetParam().text, GetParam().separator, GetParam().size),
              GetParam().chunks);
}

// With forty ones and ".25" a cut after forty would put the point at the start of a line, so the
// last one moves down: 39 ones, then 1.25. With 39 ones the point itself would be the fortieth
// character and end the line, so 38 stay and again 1.25 follows. A separator away from the edge
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, Chunks,
    ::testing::Values(
        ChunkCase{"Short", "3,14", ",", 40, {"3,14"}},
        ChunkCase{"Forty", std::string(40, '7'), ".", 40, {std::string(40, '7')}},
        ChunkCase{"FortyOne", std::string(41, '7'), ".", 40, {std::string(40, '7'), "7"}},
        ChunkCase{"SeparatorAfterForty",
                  std::string(40, '1') + ".25",
                  ".",
                  40,
                  {std::string(39, '1'), "1.25"}},
        ChunkCase{"SeparatorAtForty",
                  std::string(39, '1') + ".25",
                  ".",
                  40,
                  {std::string(38, '1'), "1.25"}},
        ChunkCase{"SeparatorBeyondAscii",
                  std::string(39, '1') + "\u066b" + "25",
                  "\u066b",
                  40,
                  {std::string(38, '1'), "1\u066b25"}},
        ChunkCase{"CommaInNarrowLines", "3,1415926535897932", ",", 16, {"3,14159265358979", "32"}},
        ChunkCase{
            "CommaAtTheNarrowEdge", "123456789012345,6789", ",", 16, {"12345678901234", "5,6789"}}),
    named_rows::RowName);

// A cell of 39 digits and the Arabic separator: the HTML is whole UTF-8,
// and the separator stands between digits on one line.
TEST(SolutionWriters, HtmlChunksKeepCharactersWhole) {
    const std::string cell = std::string(39, '1') + "\u066b" + "25";
    const Solution solution = solution_of::SolutionOf(With({{0, cell}}), "\u066b");
    const SolutionModel model = BuildSolutionModel(solution, solution_of::Words());
    // Both targets are written from the same model, as each could break a long number in its own
    // way.
    for (const HtmlTarget target : {HtmlTarget::kClipboard, HtmlTarget::kPrint}) {
        const std::string html = SolutionHtml(model, target);
        // Walks through the whole page one character at a time; the loop ends because each decoded
        // character is taken off the front.
        for (std::string_view rest = html; !rest.empty();) {
            const Utf8Character character = DecodeUtf8(rest);
            // U+FFFD is the replacement character, so meeting it means that a character was cut
            // apart or badly encoded.
            ASSERT_NE(character.codePoint, 0xFFFDu) << rest.substr(0, 20);
            rest.remove_prefix(character.length);
        }
        // The separator is shown as a comma here, with the last 1 and the 25 on either side of it.
        EXPECT_NE(Seen(html).find("1,25"), std::string::npos);
    }
}

// A product split over two lines keeps its dot: every line that goes on
// starts with an operator.
TEST(SolutionWriters, LatexContinuedLinesStartWithAnOperator) {
    // The value is 1, but its 28 zeros make the factor 30 characters long, which forces the
    // products onto several lines.
    const std::string thirty = "1." + std::string(28, '0');
    const Solution solution =
        solution_of::SolutionOf(With({{0, thirty}, {5, "6." + std::string(28, '0')}}));
    const std::string latex = SolutionLatex(solution, solution_of::Words());
    // Counts the continued lines, so that the test cannot pass when nothing was split at all.
    std::size_t continued = 0;
    for (std::size_t at = 0; (at = latex.find("&\\qquad{}", at)) != std::string::npos; ++at) {
        ++continued;
        // The indent &\qquad{} is nine characters long. Five more are enough to recognise \cdot
        // and the beginning of \approx.
        const std::string next = latex.substr(at + 9, 5);
        EXPECT_TRUE(next.starts_with("\\cdot") || next.starts_with("-") || next.starts_with("+") ||
                    next.starts_with("=") || next.starts_with("\\appr"))
            << latex.substr(at, 80);
    }
    EXPECT_GT(continued, 0u) << latex;
    // A new term is indented less than a term that goes on.
    EXPECT_NE(latex.find("&\\quad{}"), std::string::npos);
}

// A huge cell stays whole where the reader can see blanks and digits.
TEST(SolutionWriters, HugeCellsStayWholeInTextAndHtml) {
    // Half a mebibyte of blanks on each side of one digit; the cell is still just the number 6.
    const std::string blanks(512 * 1024, ' ');
    const std::string mebibyte = blanks + "6" + blanks;
    const std::string digits = "1." + std::string(3998, '0');
    solution_of::Rows rows = worked_example::Matrix();
    rows[1][1] = mebibyte;
    // Both huge cells keep the values they have in the worked example, 1 and 6, so the total is
    // again 72.
    rows[0][0] = digits;
    const Solution solution = solution_of::SolutionOf(rows);
    EXPECT_EQ(solution.total, "72");
    const std::string text = SolutionText(solution, solution_of::Words());
    const std::string html = SolutionHtml(solution, solution_of::Words());
    // Without their blanks, every digit in groups of three.
    EXPECT_NE(text.find("\t6\t"), std::string::npos);
    EXPECT_NE(html.find("<b>6</b>"), std::string::npos);
    const std::size_t first = text.find("\n1,000") + 1;
    // The matrix's cells are separated by tabs, so the text up to the next tab is the first cell
    // with all its digits.
    const std::string cell = text.substr(first, text.find('\t', first) - first);
    EXPECT_EQ(ShownValue(cell), Decimal(mpz_class(1), 0));
    // The 3998 decimals make 1332 full groups of three, and two digits are left over. That gives
    // 1332 blanks of three bytes: 4000 + 3996 = 7996 bytes.
    EXPECT_EQ(cell.size(), digits.size() + (3998 / 3) * 3);  // a thin space is three bytes
    // The HTML must show the very same grouped digits once its break marks are taken out.
    EXPECT_NE(Seen(html).find("<b>" + cell + "</b>"), std::string::npos);
    EXPECT_NE(text.find("\nОтвет: Δ = 72\n"), std::string::npos);
    const std::string latex = SolutionLatex(solution, solution_of::Words());
    // The blanks around the 6 must not reach the LaTeX, not even two in a row.
    EXPECT_EQ(latex.find("  "), std::string::npos);
    // An upper bound far below the size of the blank-filled cell. The 4000 digits may be repeated
    // in several steps and still fit.
    EXPECT_LT(latex.size(), 200'000u);
}

}  // namespace
}  // namespace engine
