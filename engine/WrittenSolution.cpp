// Reading a written solution, one step a line.
//
// A line is split at its "=" and "≈" signs: the name before the first
// names the field, the value after the last is the field's value, and the
// pieces between are the working, of which only a sign (−1)^(…) is kept.

#include "engine/WrittenSolution.h"

#include <array>
#include <optional>

#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kApprox = "\u2248";

// The field a name names: a pair's field or the determinant.
struct NamedField {
    std::optional<std::size_t> pair;  // none: the determinant
    WorkingField field = WorkingField::kMinor;
};

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The name's characters that tell fields apart: letters as Latin capitals
// ("М" and "А" of Cyrillic as "M" and "A"), "'" for a prime, "*" for a
// times sign, "-" for a minus; blanks, "_", braces and "\," gone.
std::string Normalised(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const Utf8Character character = DecodeUtf8(text);
        const char32_t c = character.codePoint;
        const std::string_view bytes = text.substr(0, character.length);
        text.remove_prefix(character.length);
        if (c == U' ' || c == U'\t' || c == U'_' || c == U'{' || c == U'}' || c == 0x00A0 ||
            c == 0x202F || c == 0x2009) {
            continue;
        }
        if (c == 0x2032 || c == 0x2019 || c == U'\'' || c == 0x02B9) {
            plain.push_back('\'');
        } else if (c == 0x00B7 || c == 0x22C5 || c == 0x00D7 || c == 0x2219 || c == U'*') {
            plain.push_back('*');
        } else if (c == 0x2212 || (c >= 0x2010 && c <= 0x2013)) {
            plain.push_back('-');
        } else if (c == 0x041C || c == 0x043C || c == U'm') {
            plain.push_back('M');
        } else if (c == 0x0410 || c == 0x0430 || c == U'a') {
            plain.push_back('A');
        } else if (c == 0x0394) {
            plain.append("D");  // Δ
        } else if (c == 0x03B5 || c == 0x03F5) {
            plain.append("e");  // ε, the sign
        } else {
            plain.append(bytes);
        }
    }
    return plain;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "12|13", "1,2|1,3", "(12|13)" at `at`: the rows and the columns.
std::optional<std::array<int, 4>> Indices(std::string_view name, std::size_t& at) {
    bool bracket = false;
    if (at < name.size() && name[at] == '(') {
        bracket = true;
        ++at;
    }
    std::array<int, 4> digits{};
    std::size_t count = 0;
    for (; at < name.size(); ++at) {
        const char c = name[at];
        if (IsDigit(c)) {
            if (count == 4) return std::nullopt;
            digits[count++] = c - '0';
        } else if (c == ',' || (c == '|' && count == 2)) {
            continue;
        } else {
            break;
        }
    }
    if (count != 4) return std::nullopt;
    if (bracket) {
        if (at >= name.size() || name[at] != ')') return std::nullopt;
        ++at;
    }
    return digits;
}

class Reader {
public:
    Reader(RowNumber first, RowNumber second, const DecimalSeparator& separator)
        : first_(first), second_(second), separator_(separator) {}

    // The pair the indices name, when their rows are the chosen ones.
    std::optional<std::size_t> PairOf(const std::array<int, 4>& digits) const {
        const bool rows = (digits[0] == first_ && digits[1] == second_) ||
                          (digits[0] == second_ && digits[1] == first_);
        if (!rows) return std::nullopt;
        const ColumnPair columns{std::min(digits[2], digits[3]), std::max(digits[2], digits[3])};
        for (std::size_t p = 0; p < kWorkingPairs; ++p)
            if (WorkingPairColumns(p) == columns) return p;
        return std::nullopt;
    }

    // The field a whole name names.
    std::optional<NamedField> FieldOf(std::string_view name) const;
    // A sign's name "(-1)^(1+2+1+3)" at the start of `name`: its pair, and
    // the exponent as written.
    std::optional<std::size_t> SignPair(std::string_view name, std::string* exponent) const;

private:
    RowNumber first_;
    RowNumber second_;
    DecimalSeparator separator_;
};

std::optional<std::size_t> Reader::SignPair(std::string_view name, std::string* exponent) const {
    if (name.rfind("(-1)^(", 0) != 0) return std::nullopt;
    const std::size_t close = name.find(')', 6);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view terms = name.substr(6, close - 6);
    std::array<int, 4> numbers{};
    std::size_t count = 0;
    int term = -1;
    for (const char c : terms) {
        if (IsDigit(c)) {
            term = (term < 0 ? 0 : term * 10) + (c - '0');
        } else if (c == '+' && term >= 0 && count < 3) {
            numbers[count++] = term;
            term = -1;
        } else {
            return std::nullopt;
        }
    }
    if (term < 0 || count != 3) return std::nullopt;
    numbers[3] = term;
    if (exponent != nullptr) *exponent = std::string(name.substr(0, close + 1));
    return PairOf(numbers);
}

std::optional<NamedField> Reader::FieldOf(std::string_view name) const {
    if (name == "D" || name == "det" || name == "detA" || name == "det(A)" || name == "|A|")
        return NamedField{std::nullopt, WorkingField::kMinor};
    if (name.rfind("(-1)^(", 0) == 0) {
        std::string exponent;
        const std::optional<std::size_t> pair = SignPair(name, &exponent);
        if (!pair || exponent.size() != name.size()) return std::nullopt;
        return NamedField{pair, WorkingField::kSign};
    }
    if (!name.empty() && name[0] == 'e') {
        std::size_t at = 1;
        const std::optional<std::array<int, 4>> digits = Indices(name, at);
        if (!digits || at != name.size() || !PairOf(*digits)) return std::nullopt;
        return NamedField{PairOf(*digits), WorkingField::kSign};
    }
    if (name.empty() || (name[0] != 'M' && name[0] != 'A')) return std::nullopt;
    std::size_t at = 1;
    WorkingField field = name[0] == 'M' ? WorkingField::kMinor : WorkingField::kComplement;
    if (name[0] == 'M' && at < name.size() && name[at] == '\'') {
        field = WorkingField::kComplementMinor;
        ++at;
    } else if (name[0] == 'M' && at < name.size() && (name[at] == 'A' || name[at] == '*')) {
        // "MA12|13", "M*A12|13", "M·A(12|13)".
        if (name[at] == '*') ++at;
        if (at >= name.size() || name[at] != 'A') return std::nullopt;
        ++at;
        field = WorkingField::kProduct;
    }
    const std::optional<std::array<int, 4>> digits = Indices(name, at);
    if (!digits) return std::nullopt;
    std::optional<std::size_t> pair = PairOf(*digits);
    if (!pair) return std::nullopt;
    if (field == WorkingField::kMinor && at < name.size()) {
        // "M(12|13)·A(12|13)".
        if (name[at] != '*' || at + 1 >= name.size() || name[at + 1] != 'A') return std::nullopt;
        at += 2;
        const std::optional<std::array<int, 4>> again = Indices(name, at);
        if (!again || PairOf(*again) != pair) return std::nullopt;
        field = WorkingField::kProduct;
    }
    if (at != name.size()) return std::nullopt;
    return NamedField{pair, field};
}

// The line cut at its "=" and "≈" signs; `approximate` when the last is "≈".
std::vector<std::string_view> Pieces(std::string_view line, bool& approximate) {
    std::vector<std::string_view> pieces;
    approximate = false;
    std::size_t start = 0;
    for (std::size_t k = 0; k < line.size();) {
        if (line[k] == '=') {
            pieces.push_back(line.substr(start, k - start));
            approximate = false;
            start = ++k;
        } else if (line.substr(k, kApprox.size()) == kApprox) {
            pieces.push_back(line.substr(start, k - start));
            approximate = true;
            k += kApprox.size();
            start = k;
        } else {
            ++k;
        }
    }
    pieces.push_back(line.substr(start));
    return pieces;
}

// The value after the last sign, without what ends a sentence.
std::string_view ValueText(std::string_view value) {
    value = Trimmed(value);
    while (!value.empty() && (value.back() == '.' || value.back() == ';' || value.back() == ',')) {
        value.remove_suffix(1);
        value = Trimmed(value);
    }
    return value;
}

}  // namespace

std::vector<std::string> OwnSentencesOf(const SolutionWords& words) {
    std::vector<std::string> sentences = {words.theorem, words.check, words.rounded};
    // A reason's words up to the first number it names: "Строка %1 нулевая".
    for (const std::string* reason :
         {&words.zeroRow, &words.zeroColumn, &words.equalRows, &words.equalColumns,
          &words.proportionalRows, &words.proportionalColumns}) {
        const std::string start = reason->substr(0, reason->find("%1"));
        if (!start.empty()) sentences.push_back(start);
    }
    return sentences;
}

WrittenSolutionReading ReadWrittenSolution(std::string_view text, RowNumber first, RowNumber second,
                                           const DecimalSeparator& separator,
                                           const std::vector<std::string>& ownSentences) {
    WrittenSolutionReading reading;
    const Reader reader(first, second, separator);
    // Whether a field holds an "=" value, which an "≈" one does not replace.
    std::array<std::array<bool, kWorkingFields>, kWorkingPairs> exactPair{};
    bool exactDeterminant = false;
    std::array<std::array<bool, kWorkingFields>, kWorkingPairs> signFromLine{};

    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++start;
        if (line.empty()) {
            if (end >= text.size()) break;
            continue;
        }
        bool own = false;
        for (const std::string& sentence : ownSentences)
            own = own || (!sentence.empty() && line.rfind(sentence, 0) == 0);
        if (own) continue;

        bool approximate = false;
        const std::vector<std::string_view> pieces = Pieces(line, approximate);
        std::string_view nameText = pieces.front();
        if (const std::size_t colon = nameText.rfind(':'); colon != std::string_view::npos)
            nameText = nameText.substr(colon + 1);
        const std::string name = Normalised(nameText);
        const std::optional<NamedField> named = reader.FieldOf(name);
        if (pieces.size() < 2) {
            // No "=": a heading, a row of the matrix, a sentence; but a
            // step's name without its value is a line not read.
            if (!Normalised(line).empty() && reader.FieldOf(Normalised(line)))
                reading.unreadLines.emplace_back(line);
            if (end >= text.size()) break;
            continue;
        }
        const std::string_view value = ValueText(pieces.back());
        std::string field;
        if (named && named->pair && named->field == WorkingField::kSign) {
            const std::string sign = Normalised(value);
            if (sign == "+1" || sign == "-1" || sign == "1" || sign == "+" || sign == "-")
                field = sign;
        } else if (named) {
            // The handout writes a decimal comma whatever the locale's
            // separator; a value is one number, so a comma in it is one.
            std::string number(value);
            if (separator.Text() != ",") {
                for (char& c : number)
                    if (c == ',') c = '.';
            }
            field = WrittenNumberText(number, separator);
        }
        if (field.empty()) {
            reading.unreadLines.emplace_back(line);
            if (end >= text.size()) break;
            continue;
        }
        ++reading.readLines;
        if (!named->pair) {
            if (!approximate || !exactDeterminant) reading.working.determinant = field;
            exactDeterminant = exactDeterminant || !approximate;
        } else {
            const std::size_t p = *named->pair;
            const auto f = static_cast<std::size_t>(named->field);
            if (!approximate || !exactPair[p][f]) reading.working.pairs[p].fields[f] = field;
            exactPair[p][f] = exactPair[p][f] || !approximate;
            if (named->field == WorkingField::kSign) signFromLine[p][f] = true;
            // "A(12|13) = (−1)^(1+2+1+3)·M′(12|13) = −4": the sign as written.
            if (named->field == WorkingField::kComplement && pieces.size() > 2) {
                const std::string working = Normalised(pieces[1]);
                std::string exponent;
                const std::size_t s = static_cast<std::size_t>(WorkingField::kSign);
                if (reader.SignPair(working, &exponent) == p && !signFromLine[p][s])
                    reading.working.pairs[p].fields[s] = exponent;
            }
        }
        if (end >= text.size()) break;
    }
    return reading;
}

}  // namespace engine
