#pragma once

// A plain model of one run of Compute on a 4 x 4 matrix: the steps written out
// one after another (minors, complements, the sum), with the engine's own
// ParseNumber and FormatNumber (which NumberTextFuzzer and FormatNumberFuzzer
// check on their own). It says which text is read when, where a run stops and
// with which message, what the three panes and the tables hold then. It shares
// no code with the expansion itself.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/EngineError.h"
#include "engine/NumberText.h"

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
                   const engine::DecimalSeparator& separator)
        : cells_(cells), r1_(r1), r2_(r2), separator_(separator) {}

    ModelOutcome Run() {
        try {
            Minors();
            Complements();
            Total();
        } catch (const engine::EngineError& error) {
            out_.message = error.Message();
        }
        return out_;
    }

private:
    static constexpr const char* kOverflow = "Floating point overflow";

    // The text of cell (column, row); empty outside the 4 x 4 data cells.
    std::string Cell(int column, int row) const {
        if (column < 1 || column > 4 || row < 1 || row > 4) return "";
        return cells_[static_cast<std::size_t>((row - 1) * 4 + column - 1)];
    }

    engine::Number Read(std::string_view text) const {
        return engine::ParseNumber(text, separator_);
    }
    std::string Write(engine::Number value) const {
        return engine::FormatNumber(value, separator_);
    }

    static engine::Number Checked(engine::Number value) {
        if (std::isinf(value)) throw engine::EngineError(kOverflow);
        return value;
    }

    // a * d - b * c, read in the order a, d, b, c, each product formed as soon
    // as its factors are read.
    engine::Number Cross(std::string_view a, std::string_view d, std::string_view b,
                         std::string_view c) const {
        const engine::Number ad = Read(a);
        const engine::Number first = Checked(ad * Read(d));
        const engine::Number bc = Read(b);
        const engine::Number second = Checked(bc * Read(c));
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
                out_.minorTexts[p] = Write(Cross(a, d, b, c));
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
            cofactor = Write(Cross(upper[0], lower[1], upper[1], lower[0]));
            if (s % 2 != 0) {
                cofactor = Write(Read(cofactor) * -1);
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
        double total = 0;
        for (int p = 1; p <= out_.pairCount; ++p) {
            const std::string& m = out_.minorTexts[p];
            const std::string& c = out_.cofactorTexts[p];
            const engine::Number shownM = Read(m);
            const std::string product = Write(Checked(shownM * Read(c)));
            out_.answer += m + "*" + c + "(" + product + ") ";
            if (p < out_.pairCount) out_.answer += " + ";
            const engine::Number addM = Read(m);
            engine::Number sum = Checked(addM * Read(c));
            sum += total;  // at extended precision, then kept as a double
            total = static_cast<double>(sum);
            if (std::isinf(total)) throw engine::EngineError(kOverflow);
        }
        AddLine(out_.answer, "= " + Write(total));
    }

    const std::array<std::string, 16>& cells_;
    const int r1_;
    const int r2_;
    const engine::DecimalSeparator& separator_;
    std::array<std::pair<int, int>, 7> pairs_{};
    ModelOutcome out_;
};

}  // namespace fuzz
