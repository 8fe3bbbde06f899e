// The results as comma-separated values, for spreadsheets and scripts: every number with all
// its digits, so nothing is lost between the program and another tool.
#pragma once

#include <span>
#include <string>

#include "engine/sweep.h"

namespace quibrel {

// "T_K,Eg_eV,EF_eV,n_cm3,p_cm3": the five columns in K, eV, eV, cm^-3, cm^-3.
std::string csvHeaderLine();

// T, Eg, EF, n and p separated by commas, each in the shortest form that reads back as the
// same double ("inf" and "nan" for those values); no line end.
std::string csvLineText(const ResultRow& row);

// The header and one line per row, each ended by LF.
std::string csvText(std::span<const ResultRow> rows);

} // namespace quibrel
