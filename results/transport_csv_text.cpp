#include "transport_csv_text.h"

#include <cmath>

#include "files/number_format.h"

namespace quibrel {

std::string transportCsvHeaderLine() {
    return "T_K,n_cm3,p_cm3,mu_n_cm2_per_Vs,mu_p_cm2_per_Vs,sigma_S_per_cm,rho_Ohm_cm,"
           "R_H_cm3_per_C,mu_H_cm2_per_Vs";
}

std::string transportCsvLineText(const TransportRow& row) {
    std::string line;
    for (const double value :
         {row.temperature, row.electrons, row.holes, row.electronMobility.total,
          row.holeMobility.total, row.conduction.conductivity, row.conduction.resistivity,
          row.conduction.hallCoefficient, row.conduction.hallMobility}) {
        if (!line.empty()) {
            line += ',';
        }
        appendShortest(line, value, ExponentStyle::Signed);
    }
    return line;
}

std::string transportCsvText(std::span<const TransportRow> rows) {
    std::string text = transportCsvHeaderLine() + '\n';
    for (const TransportRow& row : rows) {
        text += transportCsvLineText(row);
        text += '\n';
    }
    return text;
}

} // namespace quibrel
