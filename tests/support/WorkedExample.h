#pragma once

// The worked example that engine, window and benchmark tests share: the
// matrix, rows 1 and 2 chosen, and the exact texts the program writes into
// its three panes, lines joined by CR LF.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace worked_example {

using Rows = std::array<std::array<std::string, 4>, 4>;

inline Rows Matrix() {
    return {
        {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"2", "6", "4", "8"}, {"3", "1", "1", "2"}}};
}

// Joins lines with the panes' line break.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first) text.append("\r\n");
        text.append(line);
        first = false;
    }
    return text;
}

inline const std::string kMinors =
    Lines({"1 | 2 | ", "|          |=1*6-2*5 = -4",  "5 | 6 | ", "",  //
           "1 | 3 | ", "|          |=1*7-3*5 = -8",  "5 | 7 | ", "",  //
           "1 | 4 | ", "|          |=1*8-4*5 = -12", "5 | 8 | ", "",  //
           "2 | 3 | ", "|          |=2*7-3*6 = -4",  "6 | 7 | ", "",  //
           "2 | 4 | ", "|          |=2*8-4*6 = -8",  "6 | 8 | ", "",  //
           "3 | 4 | ", "|          |=3*8-4*7 = -4",  "7 | 8 | ", "", ""});

inline const std::string kComplements = Lines({
    "4 | 8 | ", "1 | 2 | ", "(-1)^ 1+ 2+ 1+ 2= 6 => +++",  "(4*2-8*1)= 0",   "",      //
    "6 | 8 | ", "1 | 2 | ", "(-1)^ 1+ 2+ 1+ 3= 7 => ---",  "-(6*2-8*1)= -4", "",      //
    "6 | 4 | ", "1 | 1 | ", "(-1)^ 1+ 2+ 1+ 4= 8 => +++",  "(6*1-4*1)= 2",   "",      //
    "2 | 8 | ", "3 | 2 | ", "(-1)^ 1+ 2+ 2+ 3= 8 => +++",  "(2*2-8*3)= -20", "",      //
    "2 | 4 | ", "3 | 1 | ", "(-1)^ 1+ 2+ 2+ 4= 9 => ---",  "-(2*1-4*3)= 10", "",      //
    "2 | 6 | ", "3 | 1 | ", "(-1)^ 1+ 2+ 3+ 4= 10 => +++", "(2*1-6*3)= -16", "", "",  //
});

inline const std::string kAnswer = Lines(
    {"-4*0(0)  + -8*-4(32)  + -12*2(-24)  + -4*-20(80)  + -8*10(-80)  + -4*-16(64) ", "= 72"});

}  // namespace worked_example
