#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "results/transport_csv_text.h"

namespace quibrel {
namespace {

TEST(TransportCsvText, HeaderAndColumnsInTheirOrder) {
    const double inf = std::numeric_limits<double>::infinity();
    TransportRow row{};
    row.temperature = 300;
    row.electrons = 9.9685e15;
    row.holes = 22521.25;
    row.electronMobility = {{1448, inf, inf}, {1448, inf}, 1400.5};
    row.holeMobility = {{479, 5e6, inf}, {479, 5e6}, 0.1 + 0.2};
    row.conduction = {2.25, 1.0 / 2.25, -626.5, 1e16, 1409.625};
    const std::string text = transportCsvText(std::span<const TransportRow>(&row, 1));
    EXPECT_EQ(text, "T_K,n_cm3,p_cm3,mu_n_cm2_per_Vs,mu_p_cm2_per_Vs,sigma_S_per_cm,rho_Ohm_cm,"
                    "R_H_cm3_per_C,mu_H_cm2_per_Vs\n"
                    "300,9.9685e+15,22521.25,1400.5,0.30000000000000004,2.25,"
                    "0.4444444444444444,-626.5,1409.625\n");
}

// No carriers at all: sigma 0, rho infinite, the Hall values undefined.
TEST(TransportCsvText, ARowWithoutCarriersSaysInfAndNan) {
    TransportRow row{};
    row.temperature = 10;
    row.electronMobility.total = 1e6;
    row.holeMobility.total = 1e5;
    row.conduction = conductionOf(0.0, 0.0, 1e6, 1e5, 1.0);
    EXPECT_EQ(transportCsvLineText(row), "10,0,0,1e+06,1e+05,0,inf,nan,nan");
}

} // namespace
} // namespace quibrel
