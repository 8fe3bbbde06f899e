// The texts of measured data and its fit: why a table was refused, the names of its quantities
// and of the inputs a fit may vary (UTF-8).
#pragma once

#include <string>
#include <string_view>

#include "files/measured_table.h"
#include "files/text_catalogue.h"

namespace quibrel {

// "測定データの 4 行目 2 列目: ..." with what is wrong there, the field shown escaped, in the
// language of `texts`.
std::string measuredDataMessage(const MeasuredDataError& error, const TextCatalogue& texts);

// The column name quibrel-sweep writes for the quantity: n_cm3, p_cm3, rho_Ohm_cm,
// sigma_S_per_cm, R_H_cm3_per_C.
std::string_view measuredQuantityKey(MeasuredQuantity quantity);

} // namespace quibrel
