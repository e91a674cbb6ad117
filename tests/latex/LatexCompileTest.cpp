// The LaTeX of a solution, compiled by pdflatex into a minimal document that
// loads only amsmath, and the determinant read back from the PDF by pdftotext.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SolutionOf.h"
#include "WorkedExample.h"
#include "engine/SolutionLatex.h"

namespace {

using solution_of::Rows;

struct LatexCase {
    const char* name;
    std::string separator;
    Rows rows;
    std::string total;  // as pdftotext reads it, blanks removed
};

std::ostream& operator<<(std::ostream& out, const LatexCase& latexCase) {
    return out << latexCase.name;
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

// The text without white space, minus signs as hyphens.
std::string Squeezed(const std::string& text) {
    std::string squeezed;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    {
        std::ofstream document(directory_ / "solution.tex");
        document << "\\documentclass{article}\n\\usepackage{amsmath}\n\\pagestyle{empty}\n"
                    "\\begin{document}\n"
                 << engine::SolutionLatex(solution) << "\\end{document}\n";
    }
    const std::string quoted = "'" + directory_.string() + "'";
    const std::string log = OutputOf(
        "cd " + quoted +
        " && pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape solution.tex "
        "</dev/null 2>&1");
    ASSERT_FALSE(log.starts_with("FAILED"))
        << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    const std::string text = OutputOf("pdftotext " + quoted + "/solution.pdf - 2>&1");
    ASSERT_FALSE(text.starts_with("FAILED")) << text;
    EXPECT_TRUE(Squeezed(text).ends_with("=" + latexCase.total))
        << "read back: "
        << Squeezed(text).substr(Squeezed(text).size() > 400 ? Squeezed(text).size() - 400 : 0);
}

std::vector<LatexCase> Cases() {
    std::vector<LatexCase> cases = {
        {"WorkedExample", ".", worked_example::Matrix(), "72"},
        {"CommaSeparator", ",", OneCell(1, 1, " 1,1 "), "70,8"},
        {"NegativeAndExponents", ".", OneCell(2, 3, "-6E0"), "-120"},
        {"FourThousandDigits", ".", OneCell(1, 1, "1." + std::string(3998, '0')), "72"},
        {"MebibyteOfBlanks", ".",
         OneCell(2, 2, std::string(512 * 1024, ' ') + "6" + std::string(512 * 1024, ' ')), "72"},
        {"FourThousandDigitsWithComma", ",", OneCell(4, 4, "2," + std::string(3998, '0')), "72"},
    };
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
            {name, separator, WrittenWith(separator), *separator == ' ' ? "-144" : "72"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Solutions, LatexCompiles, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LatexCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
