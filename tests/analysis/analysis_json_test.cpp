// The JSON form scripts read: field names, order, nulls and number forms.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "analysis/analysis_json.h"

namespace quibrel {
namespace {

TEST(AnalysisJson, NumbersAreShortestRoundTripWithAPlainExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1e15, "1e15"},
        {9.9e14, "9.9e14"},
        {0.045, "0.045"},
        {10, "10"},
        {0, "0"},
        {699.9000000000906, "699.9000000000906"},
        {1e-7, "1e-7"},
        {-1.5e-5, "-1.5e-5"},
        {2.5e-300, "2.5e-300"},
        {1e100, "1e100"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& c : cases) {
        const std::string text = jsonNumber(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        if (std::isfinite(c.value)) {
            EXPECT_EQ(std::stod(text), c.value) << text << " reads back";
        }
    }
}

TEST(AnalysisJson, FieldsInTheirOrderOneArrayElementPerLine) {
    SweepAnalysis a;
    a.type = ConductionType::N;
    a.netDoping = 1e15;
    a.regimes = {{Regime::FreezeOut, 0, 81, 10, 91}, {Regime::Extrinsic, 82, 485, 92, 495}};
    a.fits = {{FitKind::FreezeOut,
               10,
               57,
               48,
               {-520, 30},
               0.0224,
               0.0448,
               EstimatedInput::DonorLevel1,
               0.045},
              {FitKind::FreezeOutCompensated,
               16,
               46,
               31,
               {-1040, 30},
               0.0449,
               0.0449,
               EstimatedInput::None,
               std::nullopt}};
    a.fits[0].degenerateRowsLeftOut = 3;
    a.degenerate = {
        {Band::Conduction, 10, 40}, {Band::Conduction, 900, 1000}, {Band::Valence, 950.5, 1000}};
    EXPECT_EQ(
        analysisJson(a, Statistics::FermiDirac),
        "{\"type\": \"n\", \"net_doping_cm3\": 1e15, \"statistics\": \"fermi-dirac\",\n"
        " \"regimes\": [{\"name\": \"freeze-out\", \"from_K\": 10, \"to_K\": 91},\n"
        "             {\"name\": \"extrinsic\", \"from_K\": 92, \"to_K\": 495}],\n"
        " \"degenerate\": [{\"band\": \"conduction\", \"from_K\": 10, \"to_K\": 40},\n"
        "                {\"band\": \"conduction\", \"from_K\": 900, \"to_K\": 1000},\n"
        "                {\"band\": \"valence\", \"from_K\": 950.5, \"to_K\": 1000}],\n"
        " \"fits\": [{\"name\": \"freeze-out\", \"from_K\": 10, \"to_K\": 57, \"points\": 48,\n"
        "           \"slope_energy_eV\": 0.0224, \"estimate_eV\": 0.0448, "
        "\"estimates\": \"dEd1\", \"input_eV\": 0.045, \"degenerate_rows_left_out\": 3},\n"
        "          {\"name\": \"freeze-out-compensated\", \"from_K\": 16, \"to_K\": 46, "
        "\"points\": 31,\n"
        "           \"slope_energy_eV\": 0.0449, \"estimate_eV\": 0.0449, "
        "\"estimates\": null, \"input_eV\": null, \"degenerate_rows_left_out\": 0}]}\n");

    SweepAnalysis empty;
    EXPECT_EQ(analysisJson(empty, Statistics::Boltzmann),
              "{\"type\": \"p\", \"net_doping_cm3\": 0, \"statistics\": \"boltzmann\",\n"
              " \"regimes\": [],\n \"degenerate\": [],\n \"fits\": []}\n");
}

TEST(AnalysisJson, NamesOfRegimesFitsAndInputs) {
    EXPECT_EQ(regimeKey(Regime::Transition), "transition");
    EXPECT_EQ(regimeKey(Regime::Intrinsic), "intrinsic");
    EXPECT_EQ(fitKey(FitKind::Intrinsic), "intrinsic");
    EXPECT_EQ(fitKey(FitKind::FreezeOutOverPlateau), "freeze-out-over-plateau");
    EXPECT_EQ(fitKey(FitKind::FreezeOutBetweenLevels), "freeze-out-between-levels");
    EXPECT_EQ(statisticsKey(Statistics::Boltzmann), "boltzmann");
    EXPECT_EQ(statisticsKey(Statistics::FermiDirac), "fermi-dirac");
    EXPECT_EQ(bandKey(Band::Conduction), "conduction");
    EXPECT_EQ(bandKey(Band::Valence), "valence");
    EXPECT_EQ(estimatedInputKey(EstimatedInput::DonorLevel2), "dEd2");
    EXPECT_EQ(estimatedInputKey(EstimatedInput::AcceptorLevel1), "dEa1");
    EXPECT_EQ(estimatedInputKey(EstimatedInput::AcceptorLevel2), "dEa2");
    EXPECT_EQ(estimatedInputKey(EstimatedInput::Gap), "Eg");
}

} // namespace
} // namespace quibrel
