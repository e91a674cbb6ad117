// The LaTeX of a solution, compiled by pdflatex as the fragment in a plain
// Russian article (10 pt: T2A, utf8, babel russian, amsmath) and as the
// complete document the window copies: no line runs past the margin, its
// sentences are Russian, and the products added up and the determinant read
// back from the PDF by pdftotext. Each PDF is kept for the eye in the build's
// screenshots folder.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "NamedRows.h"
#include "SampleMatrices.h"
#include "SolutionOf.h"
#include "WorkedExample.h"
#include "engine/SolutionLatex.h"
#include "engine/SolutionModel.h"
#include "engine/SolutionNotation.h"

namespace {

using named_rows::PrintTo;

using solution_of::Rows;

struct LatexCase {
    const char* name;
    std::string separator;
    Rows rows;
    std::string total;  // as pdftotext reads it, blanks removed; empty: not known by hand
    // An ordinary solution, which the complete document sets on one page.
    bool onePage = false;
};

// A matrix of whole numbers of `digits` digits, signs mixed.
Rows WholeNumbers(std::size_t digits) {
    const std::string pool = "98765432123456789";
    Rows rows;
    for (int k = 0; k < 16; ++k) {
        std::string number = pool.substr(static_cast<std::size_t>(k % 8), digits);
        rows[k / 4][k % 4] = (k % 3 == 1 ? "-" : "") + number;
    }
    return rows;
}

// The matrix of `cells`, each written with `separator` for ".".
Rows Written(const std::array<const char*, 16>& cells, const std::string& separator) {
    Rows rows;
    for (int k = 0; k < 16; ++k) {
        std::string text = cells[static_cast<std::size_t>(k)];
        if (const std::size_t point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, separator);
        rows[k / 4][k % 4] = text;
    }
    return rows;
}

constexpr std::array<const char*, 16> kDecimals = {
    "-1234.5678", "9876.54321", "-0.000123", "55.5",  "-12.5", "3.25", "-99.99",    "0.5",
    "7.125",      "-8.875",     "1234.5",    "-0.25", "-3.5",  "6.75", "-1000.001", "42.42"};
constexpr std::array<const char*, 16> kExponents = {
    "2.5E-7", "-1e+3", "6E10",   "-3.75e-12", "-1.5",    "2.25e5", "-7E-3", "4.125",
    "1E15",   "-2.5",  "3.5E-1", "8",         "-6.25e8", "1.5",    "-2",    "9E2"};

// A number as pdftotext reads it back: a power of ten as "·10" and its
// exponent, 1·10^k as "10" and k.
std::string ReadBack(const engine::ShownNumber& number, bool withSign = true) {
    std::string text = withSign && number.Negative() ? "-" : "";
    if (!withSign && number.sign == engine::ShownNumber::Sign::kPlus) text = "+";
    if (number.PowerOfTen()) return text + "10" + number.exponent;
    // Digit groups are set apart by thin spaces, which pdftotext leaves out.
    std::string mantissa = number.mantissa;
    for (std::size_t at; (at = mantissa.find("\u202f")) != std::string::npos;)
        mantissa.erase(at, 3);
    text.append(mantissa);
    if (!number.exponent.empty()) text.append("\u00b710").append(number.exponent);
    return text;
}

// The lines that add the products up and give the determinant, as pdftotext
// reads them, blanks removed.
std::string ProductsLine(const engine::SolutionModel& model) {
    bool exact = true;
    for (const engine::ShownPair& pair : model.pairs)
        exact = exact && engine::ProductShownExactly(pair);
    std::string line = exact ? "=" : "\u2248";
    for (std::size_t p = 0; p < model.pairs.size(); ++p) {
        const engine::ShownNumber& product = model.pairs[p].product;
        if (p > 0) line.append(product.Negative() ? "-" : "+");
        line.append(ReadBack(product, p == 0));
    }
    line.append(engine::SumShownExactly(model) ? "=" : "\u2248");
    return line.append(ReadBack(model.total));
}

// The worked example with cells that keep their values but are written with
// `separator`, a sign, an exponent and blanks around.
Rows WrittenWith(const std::string& separator) {
    Rows rows = worked_example::Matrix();
    rows[0][0] = "1" + separator + "0";
    rows[0][1] = " 2" + separator + " ";
    rows[2][2] = "4" + separator + "0e0";
    rows[3][3] = "  +2" + separator + "000E+0";
    rows[3][1] = separator + "1e1 ";
    rows[3][0] = "3" + separator + "00";
    return rows;
}

Rows OneCell(int column, int row, std::string text) {
    Rows rows = worked_example::Matrix();
    rows[row - 1][column - 1] = std::move(text);
    return rows;
}

struct Cell {
    int column;
    int row;
    std::string text;
};

Rows TwoCells(const Cell& one, const Cell& other) {
    Rows rows = worked_example::Matrix();
    rows[one.row - 1][one.column - 1] = one.text;
    rows[other.row - 1][other.column - 1] = other.text;
    return rows;
}

std::string OutputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    std::size_t read;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) output.insert(0, "FAILED: ");
    return output;
}

// The text without white space, minus signs as hyphens. The Cyrillic of
// the T2A fonts comes out as the Latin-1 letters of the same codes
// ("Ñòðîêè"); it is read back as the letters А to я, as in Windows-1251.
std::string Squeezed(const std::string& text) {
    std::string squeezed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        if (i + 1 < text.size() && (byte(i) == 0xC3 || byte(i) == 0xC2) && byte(i + 1) >= 0x80) {
            const unsigned code = ((byte(i) & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
            if (code >= 0xC0) {
                const unsigned cyrillic = 0x410 + (code - 0xC0);
                squeezed.push_back(static_cast<char>(0xC0 | (cyrillic >> 6)));
                squeezed.push_back(static_cast<char>(0x80 | (cyrillic & 0x3F)));
                ++i;
                continue;
            }
        }
        if (text.compare(i, 3, "\u2212") == 0) {
            squeezed.push_back('-');
            i += 2;
        } else if (!std::isspace(static_cast<unsigned char>(text[i]))) {
            squeezed.push_back(text[i]);
        }
    }
    return squeezed;
}

class LatexCompiles : public ::testing::TestWithParam<LatexCase> {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "latex-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
    }

    std::filesystem::path directory_;
};

TEST_P(LatexCompiles, AndShowsTheDeterminant) {
    const LatexCase& latexCase = GetParam();
    const engine::Solution solution = solution_of::SolutionOf(latexCase.rows, latexCase.separator);
    const engine::SolutionModel model = engine::BuildSolutionModel(solution, solution_of::Words());
    const std::string fragment = engine::SolutionLatex(model);
    const std::string documents[] = {
        "\\documentclass{article}\n\\usepackage[T2A]{fontenc}\n\\usepackage[utf8]{inputenc}\n"
        "\\usepackage[russian]{babel}\n\\usepackage{amsmath}\n\\pagestyle{empty}\n"
        "\\begin{document}\n" +
            fragment + "\\end{document}\n",
        engine::SolutionLatexDocument(model)};
    for (const std::string& source : documents) {
        const bool complete = &source != &documents[0];
        SCOPED_TRACE(complete ? "the complete document" : "the fragment");
        {
            std::ofstream document(directory_ / "solution.tex");
            document << source;
        }
        const std::string quoted = "'" + directory_.string() + "'";
        const std::string log = OutputOf(
            "cd " + quoted +
            " && pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape solution.tex "
            "</dev/null 2>&1");
        ASSERT_FALSE(log.starts_with("FAILED"))
            << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
        // A cell of thousands of digits is a column taller than a page; any
        // other solution fits its pages.
        bool tallCell = false;
        for (const auto& row : latexCase.rows) {
            for (const std::string& cell : row) tallCell = tallCell || cell.size() > 2000;
        }
        for (const char* box :
             {"Overfull \\hbox", "Underfull \\hbox", "Overfull \\vbox", "Underfull \\vbox"}) {
            if (tallCell && std::string_view(box).ends_with("vbox")) continue;
            const std::size_t found = log.find(box);
            EXPECT_EQ(found, std::string::npos)
                << log.substr(found == std::string::npos ? 0 : found, 600);
        }
        const std::string text = OutputOf("pdftotext " + quoted + "/solution.pdf - 2>&1");
        ASSERT_FALSE(text.starts_with("FAILED")) << text;
        // A line broken at an operator ends with it and the next starts with
        // it: read once.
        std::string squeezed = Squeezed(text);
        for (const char* twice : {"++", "--", "=="}) {
            for (std::size_t at; (at = squeezed.find(twice)) != std::string::npos;)
                squeezed.erase(at, 1);
        }
        const std::string tail = squeezed.substr(squeezed.size() > 400 ? squeezed.size() - 400 : 0);
        if (!latexCase.total.empty()) {
            EXPECT_TRUE(ProductsLine(model).ends_with(latexCase.total)) << ProductsLine(model);
        }
        // The products lines, wherever pdftotext puts them among the cells
        // of a tall matrix (and, in the complete document, its page
        // numbers).
        if (!complete) {
            EXPECT_NE(squeezed.find(ProductsLine(model)), std::string::npos)
                << "read back: " << tail << "\nexpected: " << ProductsLine(model);
        }
        // Its sentences are Russian.
        for (const char* words : {"Строкиразложения:", "теоремеЛапласа", "Проверка:", "Ответ:"})
            EXPECT_NE(squeezed.find(words), std::string::npos) << words << "\n" << tail;
        // No exponent letter is left in the mathematics.
        EXPECT_EQ(fragment.find("\\mathrm{E}"), std::string::npos);
        EXPECT_EQ(fragment.find("\\mathrm{e}"), std::string::npos);
        EXPECT_FALSE(std::regex_search(text, std::regex("[0-9.,][Ee][-+]?[0-9]")))
            << "read back: " << tail;
        // The check and the answer on the page of the sum; one page for an
        // ordinary solution.
        if (complete) {
            const std::string pages =
                OutputOf("pdfinfo " + quoted + "/solution.pdf | sed -n 's/^Pages: *//p'");
            const int count = std::atoi(pages.c_str());
            if (latexCase.onePage) {
                EXPECT_EQ(count, 1);
            }
            const std::string last = Squeezed(OutputOf("pdftotext -f " + std::to_string(count) +
                                                       " " + quoted + "/solution.pdf - 2>&1"));
            for (const char* words : {"поэтому", "Проверка:", "Ответ:"})
                EXPECT_NE(last.find(words), std::string::npos) << words << " on page " << count;
        }
        const std::filesystem::path kept = std::filesystem::path(SCREENSHOT_DIR) / "latex";
        std::filesystem::create_directories(kept);
        std::filesystem::copy_file(
            directory_ / "solution.pdf",
            kept / (std::string(latexCase.name) + (complete ? "-document" : "") + ".pdf"),
            std::filesystem::copy_options::overwrite_existing);
    }
}

// Sixteen cells of `length` characters, digits of π after "3" and the
// separator, signs mixed.
Rows LongCells(std::size_t length) {
    const std::string pi = "31415926535897932384626433832795028841971693993751058209749445923078";
    Rows rows;
    for (std::size_t k = 0; k < 16; ++k)
        rows[k / 4][k % 4] = std::string(k % 3 == 1 ? "-" : "") + pi.substr(k, 1) + "," +
                             pi.substr(k + 1, length - 2);
    return rows;
}

std::vector<LatexCase> Cases() {
    std::vector<LatexCase> cases = {
        {"WorkedExample", ".", worked_example::Matrix(), "=72", true},
        {"CommaSeparator", ",", OneCell(1, 1, " 1,1 "), "=70,8"},
        {"NegativeAndExponents", ".", OneCell(2, 3, "-6E0"), "=-120"},
        {"FourThousandDigits", ".", OneCell(1, 1, "1." + std::string(3998, '0')), "=72"},
        {"MebibyteOfBlanks", ".",
         OneCell(2, 2, std::string(512 * 1024, ' ') + "6" + std::string(512 * 1024, ' ')), "=72"},
        {"FourThousandDigitsWithComma", ",", OneCell(4, 4, "2," + std::string(3998, '0')), "=72"},
        {"TwoLongNumbersInOneProduct", ".",
         TwoCells({1, 1, "1." + std::string(98, '0')}, {2, 2, "6." + std::string(98, '0')}), "=72"},
        {"Decimals", ".", Written(kDecimals, "."), "", true},
        {"DecimalsWithComma", ",", Written(kDecimals, ","), "", true},
        // Whole numbers of twelve digits whose determinant is 3: exact
        // minors, rounded products, the exact answer.
        {"TwelveDigitsDeterminantThree",
         ".",
         {{{"3", "-650708", "-460160", "401924"},
           {"-2744949", "595386757965", "421038353480", "-367753900267"},
           {"-1764654", "382757679198", "377907269681", "-105624311449"},
           {"1081482", "-234575496804", "-352298867271", "-34284360866"}}},
         "=3"},
        {"ProportionalRows", ".", TwoCells({1, 2, "-2"}, {2, 2, "-4"}), "", true},
        {"ZeroRowOfMinusZeros",
         ".",
         {{{"1", "2", "3", "4"},
           {"5", "6", "7", "8"},
           {"2", "6", "4", "8"},
           {"-0", "0", "-0", "0"}}},
         "=0",
         true},
        {"LongDecimals", ".", Written(sample_matrices::kLongDecimals, "."), ""},
        {"Exponents", ".", Written(kExponents, "."), ""},
        {"Unimodular",
         ".",
         {{{"33345", "2340165", "-2883032", "1326077"},
           {"7147781", "501616976", "-621363138", "284750460"},
           {"-519562", "-32437059", "838095509", "-137410492"},
           {"-1031974", "-67905071", "979577619", "-172092137"}}},
         "=1"},
        {"NineDigitsExact",
         ".",
         {{{"123456789", "987654321", "456789123", "789123456"},
           {"314159265", "271828182", "141421356", "173205080"},
           {"999999999", "888888888", "777777777", "666666666"},
           {"102030405", "506070809", "908070605", "403020100"}}},
         "=17428537205915117260065985516590360"},
        {"CellsOf18", ",", LongCells(18), ""},
        {"CellsOf22", ",", LongCells(22), ""},
        {"CellsOf30", ",", LongCells(30), ""},
        {"CellsOf52", ",", LongCells(52), ""},
        {"EveryMinorZero", ".", TwoCells({1, 2, "2"}, {2, 2, "4"}), ""},
        {"ThirtyDigitProducts", ".",
         TwoCells({1, 1, "1." + std::string(28, '0')}, {2, 2, "6." + std::string(28, '0')}), "=72"},
        {"ExponentsWithComma", ",", Written(kExponents, ","), ""},
    };
    for (std::size_t digits = 1; digits <= 9; ++digits) {
        static const char* const kNames[] = {
            "",           "OneDigit",  "TwoDigits",   "ThreeDigits", "FourDigits",
            "FiveDigits", "SixDigits", "SevenDigits", "EightDigits", "NineDigits"};
        cases.push_back({kNames[digits], ".", WholeNumbers(digits), "", digits <= 6});
    }
    // Every TeX special, a blank, ASCII punctuation and characters beyond
    // ASCII, each as the decimal separator of a whole matrix.
    const std::pair<const char*, const char*> separators[] = {
        {"Hash", "#"},
        {"Dollar", "$"},
        {"Percent", "%"},
        {"Ampersand", "&"},
        {"Underscore", "_"},
        {"OpenBrace", "{"},
        {"CloseBrace", "}"},
        {"Tilde", "~"},
        {"Caret", "^"},
        {"Backslash", "\\"},
        {"Blank", " "},
        {"Quote", "'"},
        {"DoubleQuote", "\""},
        {"Letter", "x"},
        {"MiddleDot", "\u00b7"},
        {"ArabicSeparator", "\u066b"},
        {"Apostrophe", "\u2019"},
        {"Cyrillic", "\u0436"},
        {"Emoji", "\U0001F600"},
    };
    for (const auto& [name, separator] : separators)
        // A blank separator in front is a leading blank: " 1e1" is 10.
        cases.push_back(
            {name, separator, WrittenWith(separator), *separator == ' ' ? "=-144" : "=72"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Solutions, LatexCompiles, ::testing::ValuesIn(Cases()),
                         named_rows::RowName);

}  // namespace
