#pragma once

// A plain model of one run of Compute on a 4 x 4 matrix: the steps written out
// one after another (minors, complements, the sum), in exact rational
// arithmetic with the fuzzers' own reading and writing of numbers
// (ExactModel.h). It says which text is read when, where a run stops and with
// which message, what the three panes hold then and which minor and complement
// texts it wrote. The panes show each minor and complement rounded, but the
// products and the total are formed from their exact values. It shares no
// code with the engine.

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ExactModel.h"

namespace fuzz {

struct ModelOutcome {
    std::optional<std::string> message;  // nothing when the run completed
    std::string minors;
    std::string complements;
    std::string answer;
    int pairCount = 0;
    std::array<std::string, 7> minorTexts;  // entries 1..6
    std::array<std::string, 7> cofactorTexts;
};

class ExpansionModel {
public:
    // cells row by row; r1 < r2 the rows after the exchange, r1 possibly 0.
    ExpansionModel(const std::array<std::string, 16>& cells, int r1, int r2,
                   std::string_view separator)
        : cells_(cells), r1_(r1), r2_(r2), separator_(separator) {}

    ModelOutcome Run() {
        try {
            Minors();
            Complements();
            Total();
        } catch (const Failure& failure) {
            out_.message = failure.message;
        }
        return out_;
    }

private:
    static constexpr const char* kOverflow = "Floating point overflow";

    // A run stops with this.
    struct Failure {
        std::string message;
    };

    // The text of cell (column, row); empty outside the 4 x 4 data cells.
    std::string Cell(int column, int row) const {
        if (column < 1 || column > 4 || row < 1 || row > 4) return "";
        return cells_[static_cast<std::size_t>((row - 1) * 4 + column - 1)];
    }

    mpq_class Read(std::string_view text) const {
        const std::optional<mpq_class> value = ReadExactly(text, separator_);
        if (!value)
            throw Failure{"'" + std::string(text) + "' is not a valid floating point value"};
        return *value;
    }
    std::string Write(const mpq_class& value) const { return WriteExactly(value, separator_); }

    static mpq_class Checked(const mpq_class& value) {
        if (BeyondExtended(value)) throw Failure{kOverflow};
        return value;
    }

    // a * d - b * c, read in the order a, d, b, c, each product formed as soon
    // as its factors are read.
    mpq_class Cross(std::string_view a, std::string_view d, std::string_view b,
                    std::string_view c) const {
        const mpq_class ad = Read(a);
        const mpq_class first = Checked(ad * Read(d));
        const mpq_class bc = Read(b);
        const mpq_class second = Checked(bc * Read(c));
        return Checked(first - second);
    }

    // A line: after an empty last line as text + break, else break + text.
    static void AddLine(std::string& pane, std::string_view text) {
        if (pane.empty() || pane.ends_with("\r\n")) {
            pane.append(text).append("\r\n");
        } else {
            pane.append("\r\n").append(text);
        }
    }

    void Minors() {
        for (int i = 1; i <= 4; ++i) {
            for (int j = i + 1; j <= 4; ++j) {
                const int p = ++out_.pairCount;
                pairs_[p] = {i, j};
                const std::string a = Cell(i, r1_), b = Cell(j, r1_);
                const std::string c = Cell(i, r2_), d = Cell(j, r2_);
                out_.minors += a + " | ";
                out_.minors += b + " | ";
                minorValues_[p] = Cross(a, d, b, c);
                out_.minorTexts[p] = Write(minorValues_[p]);
                AddLine(out_.minors, "|          |=" + a + "*" + d + "-" + b + "*" + c + " = " +
                                         out_.minorTexts[p]);
                AddLine(out_.minors, "");
                out_.minors += c + " | ";
                out_.minors += d + " | ";
                AddLine(out_.minors, "");
                AddLine(out_.minors, "");
            }
        }
    }

    void Complements() {
        int c1 = 99;
        int c2 = 0;
        for (int k = 1; k <= 4; ++k) {
            if (k == r1_ || k == r2_) continue;
            if (c1 == 99) c1 = k;
            c2 = k;
        }
        for (int p = 1; p <= out_.pairCount; ++p) {
            const auto [a, b] = pairs_[p];
            std::array<std::string, 2> upper;
            std::array<std::string, 2> lower;
            int t = 0;
            for (int k = 1; k <= 4; ++k) {
                if (k == a || k == b) continue;
                upper[t++] = Cell(k, c1);
                out_.complements += upper[t - 1] + " | ";
            }
            AddLine(out_.complements, "");
            t = 0;
            for (int k = 1; k <= 4; ++k) {
                if (k == a || k == b) continue;
                lower[t++] = Cell(k, c2);
                out_.complements += lower[t - 1] + " | ";
            }
            const int s = r1_ + r2_ + a + b;
            AddLine(out_.complements, "(-1)^ " + std::to_string(r1_) + "+ " + std::to_string(r2_) +
                                          "+ " + std::to_string(a) + "+ " + std::to_string(b) +
                                          "= " + std::to_string(s));
            out_.complements += s % 2 == 0 ? " => +++" : " => ---";
            std::string& cofactor = out_.cofactorTexts[p];
            mpq_class& value = cofactorValues_[p];
            value = Cross(upper[0], lower[1], upper[1], lower[0]);
            cofactor = Write(value);
            // The text's sign is applied to the text, read again; the
            // value's to the value.
            if (s % 2 != 0) {
                cofactor = Write(-Read(cofactor));
                value = -value;
                AddLine(out_.complements, "-(");
            } else {
                AddLine(out_.complements, "(");
            }
            out_.complements +=
                upper[0] + "*" + lower[1] + "-" + upper[1] + "*" + lower[0] + ")= " + cofactor;
            AddLine(out_.complements, "");
            AddLine(out_.complements, "");
        }
    }

    void Total() {
        mpq_class total = 0;
        for (int p = 1; p <= out_.pairCount; ++p) {
            const std::string& m = out_.minorTexts[p];
            const std::string& c = out_.cofactorTexts[p];
            const mpq_class product = Checked(minorValues_[p] * cofactorValues_[p]);
            out_.answer += m + "*" + c + "(" + Write(product) + ") ";
            if (p < out_.pairCount) out_.answer += " + ";
            total += product;
            if (BeyondDouble(total)) throw Failure{kOverflow};
        }
        AddLine(out_.answer, "= " + Write(total));
    }

    const std::array<std::string, 16>& cells_;
    const int r1_;
    const int r2_;
    const std::string_view separator_;
    std::array<std::pair<int, int>, 7> pairs_{};
    // The exact minors and complements, sign included, entries 1..6.
    std::array<mpq_class, 7> minorValues_;
    std::array<mpq_class, 7> cofactorValues_;
    ModelOutcome out_;
};

}  // namespace fuzz
