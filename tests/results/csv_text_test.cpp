#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "results/csv_text.h"

namespace quibrel {
namespace {

TEST(CsvText, NumbersKeepEveryDigitInTheirShortestForm) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        ResultRow row;
        const char* line;
    } cases[] = {
        {{300, 1.124519234, 0.9187629712, 9.9685e15, 22521.25},
         "300,1.124519234,0.9187629712,9.9685e+15,22521.25"},
        {{699.9000000000906, 0.1 + 0.2, 0, 0, 1.5e-7},
         "699.9000000000906,0.30000000000000004,0,0,1.5e-07"},
        {{10, -0.0, 1e-300, inf, std::nan("")}, "10,-0,1e-300,inf,nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvLineText(c.row), c.line);
    }
}

TEST(CsvText, EveryFieldReadsBackAsTheSameDouble) {
    std::vector<ResultRow> rows;
    for (double t = 10; t <= 20; t = 0.7 + t) {
        rows.push_back({t, 1.17 - t / 3e3, t / 7, 1e16 / t, std::exp(-t)});
    }
    const std::string text = csvText(rows);
    EXPECT_EQ(text.substr(0, text.find('\n')), "T_K,Eg_eV,EF_eV,n_cm3,p_cm3");
    const char* cursor = text.c_str() + text.find('\n') + 1;
    for (const ResultRow& row : rows) {
        for (const double value :
             {row.temperature, row.bandGapEv, row.fermiLevelEv, row.electrons, row.holes}) {
            char* end = nullptr;
            EXPECT_EQ(std::strtod(cursor, &end), value);
            cursor = end + 1; // the comma, or the line's LF
        }
    }
    EXPECT_EQ(*cursor, '\0');
}

} // namespace
} // namespace quibrel
