// The formula sheet: the five formulas the computation uses, typeset. After a Fermi-Dirac run
// the band densities are the Fermi-Dirac integrals the run used, with their definition.
#pragma once

#include <QFrame>
#include <vector>

#include "engine/statistics.h"

class QWidget;

namespace quibrel::ui {

// `Panel3` with its captions and formula pictures, placed as designed.
class FormulaSheet : public QFrame {
  public:
    explicit FormulaSheet(QWidget* tabSheet);

    // The band densities of `statistics`: the designed Boltzmann pictures, untouched, or in
    // their place n = N_C F_1/2(eta_C) and p = N_V F_1/2(eta_V) with eta, N_C, N_V and F_1/2
    // defined. Nothing else on the sheet changes.
    void setStatistics(Statistics statistics);
    Statistics statistics() const { return statistics_; }

    // The hole density with the valence band's own valley count M_V (a run whose M_V is not
    // the conduction band's M_C), or with M_C as designed.
    void setOwnValenceValleys(bool own);
    bool ownValenceValleys() const { return ownValenceValleys_; }

  private:
    void buildFermiDiracPictures();

    std::vector<QWidget*> boltzmannPictures_;
    std::vector<QWidget*> fermiDiracPictures_; // made the first time they are shown
    Statistics statistics_ = Statistics::Boltzmann;
    bool ownValenceValleys_ = false;
};

// Builds the sheet as a child of `tabSheet`, showing the designed Boltzmann forms.
FormulaSheet* buildFormulaSheet(QWidget* tabSheet);

} // namespace quibrel::ui
