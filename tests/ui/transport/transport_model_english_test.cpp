// The transport model's paragraph in English, put together from the list of scattering
// mechanisms, reads as one sentence of the language.
#include <gtest/gtest.h>
#include <memory>

#include "results/transport_texts.h"
#include "translations/program_translations.h"

namespace quibrel {
namespace {

TEST(TransportModelText, InEnglishTheMechanismsAreOneList) {
    const std::unique_ptr<QTranslator> translator = programTranslator(Language::English);
    const TranslatorTexts english(translator.get());
    EXPECT_EQ(transportModelText(1.0, english),
              "The mobility combines lattice scattering μL = μL300·(T/300)^−θ, ionised-impurity "
              "scattering (Brooks–Herring / Conwell–Weisskopf from this calculation's ND⁺ + NA⁻, "
              "screened by n + p) and neutral-impurity scattering (Erginsoy) by Matthiessen's "
              "rule 1/μ = 1/μL + 1/μI + 1/μN. σ = q(nμn + pμp), ρ = 1/σ, R_H = r_H(pμp² − "
              "nμn²)/(q(nμn + pμp)²). The Hall factor is r_H = 1 (the simple model's value).");
}

} // namespace
} // namespace quibrel
