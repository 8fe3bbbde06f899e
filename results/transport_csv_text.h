// The transport of a sweep as comma-separated values: what `quibrel-sweep --transport` prints
// and the transport sheet exports, byte for byte.
#pragma once

#include <span>
#include <string>

#include "transport/transport_rows.h"

namespace quibrel {

// "T_K,n_cm3,p_cm3,mu_n_cm2_per_Vs,mu_p_cm2_per_Vs,sigma_S_per_cm,rho_Ohm_cm,R_H_cm3_per_C,
// mu_H_cm2_per_Vs" (one line): K, cm^-3, cm^-3, cm^2/V s, cm^2/V s, S/cm, Ohm cm, cm^3/C,
// cm^2/V s.
std::string transportCsvHeaderLine();

// The nine columns of one row in the shortest form that reads back as the same double (as the
// results CSV writes them, so n and p are the same texts); no line end. A row without carriers
// gives "inf" and "nan" where the values are.
std::string transportCsvLineText(const TransportRow& row);

// The header and one line per row, each ended by LF.
std::string transportCsvText(std::span<const TransportRow> rows);

} // namespace quibrel
