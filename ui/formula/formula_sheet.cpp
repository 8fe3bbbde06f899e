#include "ui/formula/formula_sheet.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <array>
#include <cmath>
#include <vector>

#include "ui/formula/formula_typeset.h"
#include "ui/toolkit/fonts.h"

namespace quibrel::ui {

namespace {

// Upright and italic faces of one formula size, with the smaller size of its scripts.
struct MathFonts {
    QFont upright;
    QFont italic;
    QFont scriptUpright;
    QFont scriptItalic;
    QFont large; // an integral sign
};

QFont mathFont(int pixelSize, bool italic) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    return font;
}

MathFonts mathFonts(int pixelSize) {
    const int script = std::max(7, static_cast<int>(std::lround(pixelSize * 0.7)));
    return {mathFont(pixelSize, false), mathFont(pixelSize, true), mathFont(script, false),
            mathFont(script, true),
            mathFont(static_cast<int>(std::lround(pixelSize * 2.2)), false)};
}

// The building blocks of the five formulas, in one size.
class Formulas {
  public:
    explicit Formulas(int pixelSize) : f_(mathFonts(pixelSize)) {}

    FormulaBox electronDensity() const { return carrierDensity("n", "n", "C", "F", "C"); }
    FormulaBox holeDensity() const { return carrierDensity("p", "p", "F", "V", "C"); }

    // N_Di⁺(T) = N_Di [1 − 1/(1 + ½ exp((E_Di − E_F)/kT))]
    FormulaBox ionisedDonors() const {
        const FormulaBox half = formulaFraction(small("1"), small("2"), f_.scriptUpright);
        const FormulaBox denominator =
            formulaRow({up("1 + "), half, up(" exp"), exponent("Di", "F")});
        return formulaRow(
            {density("D", "+"), up("("), it("T"), up(") = "), plain("D"),
             formulaFenced(formulaRow({up("1 \u2212 "), fraction(up("1"), denominator)}),
                           Fence::Square)});
    }

    // N_Ai⁻(T) = N_Ai · 1/(1 + 4 exp((E_Ai − E_F)/kT))
    FormulaBox ionisedAcceptors() const {
        const FormulaBox denominator = formulaRow({up("1 + 4 exp"), exponent("Ai", "F")});
        return formulaRow({density("A", "\u2212"), up("("), it("T"), up(") = "), plain("A"),
                           up(" \u00b7 "), fraction(up("1"), denominator)});
    }

    // n(T) = N_C F_1/2(η_C),  η_C = (E_F − E_C)/kT,  N_C = 2 (2π m_n k T / h²)^(3/2) M_C
    FormulaBox fermiDiracElectrons() const { return fermiDiracDensity("n", "C", "n", "F", "C"); }
    // p(T) = N_V F_1/2(η_V),  η_V = (E_V − E_F)/kT,  N_V = 2 (2π m_p k T / h²)^(3/2) M_C
    FormulaBox fermiDiracHoles() const { return fermiDiracDensity("p", "V", "p", "V", "F"); }

    // F_1/2(η) = 2/√π ∫₀^∞ √x dx / (1 + exp(x − η)), normalised so that it tends to e^η
    FormulaBox fermiDiracIntegral() const {
        const FormulaBox integral = formulaScripts(formulaText(QStringLiteral("\u222b"), f_.large),
                                                   small("0"), small("\u221e"));
        const FormulaBox weight =
            fraction(formulaRow({formulaRoot(it("x")), it(" dx")}),
                     formulaRow({up("1 + exp("), it("x"), up(" \u2212 "), it("\u03b7"), up(")")}));
        return formulaRow({halfOrder(), up("("), it("\u03b7"), up(") = "),
                           fraction(up("2"), formulaRoot(it("\u03c0"))), up(" "), integral, up(" "),
                           weight});
    }

    // F_1/2(η) → e^η for η → −∞: Boltzmann statistics as the limit.
    FormulaBox fermiDiracLimit() const {
        return formulaRow({halfOrder(), up("("), it("\u03b7"), up(") \u2192 "),
                           formulaScripts(it("e"), FormulaBox{},
                                          formulaText(QStringLiteral("\u03b7"), f_.scriptItalic)),
                           up("  ("), it("\u03b7"), up(" \u2192 \u2212\u221e)")});
    }

    // n(T) + N_Ai⁻(T) = p(T) + N_Di⁺(T)
    FormulaBox neutrality() const {
        return formulaRow({it("n"), up("("), it("T"), up(") + "), density("A", "\u2212"), up("("),
                           it("T"), up(") = "), it("p"), up("("), it("T"), up(") + "),
                           density("D", "+"), up("("), it("T"), up(")")});
    }

  private:
    FormulaBox up(const char* text) const {
        return formulaText(QString::fromUtf8(text), f_.upright);
    }
    FormulaBox it(const char* text) const {
        return formulaText(QString::fromUtf8(text), f_.italic);
    }
    FormulaBox small(const char* text) const {
        return formulaText(QString::fromUtf8(text), f_.scriptUpright);
    }
    FormulaBox fraction(FormulaBox numerator, FormulaBox denominator) const {
        return formulaFraction(std::move(numerator), std::move(denominator), f_.upright);
    }
    // A symbol with a subscript such as E_C or m_n; one-letter subscripts that name a
    // variable are italic, labels upright.
    FormulaBox subscripted(const char* symbol, const char* subscript, bool italicScript) const {
        const QFont& font = italicScript ? f_.scriptItalic : f_.scriptUpright;
        return formulaScripts(it(symbol), formulaText(QString::fromUtf8(subscript), font),
                              FormulaBox{});
    }
    // N_Di or N_Ai with the i italic.
    FormulaBox plain(const char* kind) const {
        return formulaScripts(it("N"), dopantIndex(kind), FormulaBox{});
    }
    FormulaBox density(const char* kind, const char* charge) const {
        return formulaScripts(it("N"), dopantIndex(kind),
                              formulaText(QString::fromUtf8(charge), f_.scriptUpright));
    }
    FormulaBox dopantIndex(const char* kind) const {
        return formulaRow({formulaText(QString::fromUtf8(kind), f_.scriptUpright),
                           formulaText(QStringLiteral("i"), f_.scriptItalic)});
    }
    FormulaBox level(const char* index) const {
        if (index[0] != '\0' && index[1] == 'i') {
            const char kind[2] = {index[0], '\0'};
            return formulaScripts(it("E"), dopantIndex(kind), FormulaBox{});
        }
        return subscripted("E", index, false);
    }
    // ((E_a − E_b)/kT) as the argument of exp, in round brackets.
    FormulaBox exponent(const char* upper, const char* lower) const {
        return formulaFenced(
            fraction(formulaRow({level(upper), up(" \u2212 "), level(lower)}), it("kT")),
            Fence::Round);
    }

    // x(T) = 2 (2π m k T / h²)^(3/2) M_C exp(−(E_a − E_b)/kT)
    FormulaBox carrierDensity(const char* symbol, const char* mass, const char* upper,
                              const char* lower, const char* valleys) const {
        const FormulaBox states =
            fraction(formulaRow({up("2\u03c0"), subscripted("m", mass, true), it(" k T")}),
                     formulaScripts(it("h"), FormulaBox{}, small("2")));
        const FormulaBox power =
            formulaScripts(formulaFenced(states, Fence::Round), FormulaBox{}, small("3/2"));
        const FormulaBox boltzmann = formulaFenced(
            formulaRow(
                {up("\u2212"),
                 fraction(formulaRow({level(upper), up(" \u2212 "), level(lower)}), it("kT"))}),
            Fence::Round);
        return formulaRow({it(symbol), up("("), it("T"), up(") = 2"), power, up(" "),
                           subscripted("M", valleys, false), up(" exp"), boltzmann});
    }

    // x(T) = N_B F_1/2(η_B),  η_B = (E_a − E_b)/kT,  N_B = 2 (2π m k T / h²)^(3/2) M_C
    FormulaBox fermiDiracDensity(const char* symbol, const char* band, const char* mass,
                                 const char* upper, const char* lower) const {
        const FormulaBox states =
            fraction(formulaRow({up("2\u03c0"), subscripted("m", mass, true), it(" k T")}),
                     formulaScripts(it("h"), FormulaBox{}, small("2")));
        const FormulaBox power =
            formulaScripts(formulaFenced(states, Fence::Round), FormulaBox{}, small("3/2"));
        const FormulaBox eta = subscripted("\u03b7", band, false);
        return formulaRow(
            {it(symbol), up("("), it("T"), up(") = "), subscripted("N", band, false), up(" "),
             halfOrder(), up("("), eta, up("),   "), eta, up(" = "),
             fraction(formulaRow({level(upper), up(" \u2212 "), level(lower)}), it("kT")),
             up(",   "), subscripted("N", band, false), up(" = 2"), power, up(" "),
             subscripted("M", "C", false)});
    }

    // F with the order 1/2 below it.
    FormulaBox halfOrder() const { return formulaScripts(it("F"), small("1/2"), FormulaBox{}); }

    MathFonts f_;
};

enum class Formula {
    Electrons,
    Holes,
    Donors,
    Acceptors,
    Neutrality,
    FermiDiracElectrons,
    FermiDiracHoles,
    FermiDiracIntegral,
    FermiDiracLimit,
};

FormulaBox layout(Formula formula, int pixelSize) {
    const Formulas formulas(pixelSize);
    switch (formula) {
    case Formula::Electrons:
        return formulas.electronDensity();
    case Formula::Holes:
        return formulas.holeDensity();
    case Formula::Donors:
        return formulas.ionisedDonors();
    case Formula::Acceptors:
        return formulas.ionisedAcceptors();
    case Formula::FermiDiracElectrons:
        return formulas.fermiDiracElectrons();
    case Formula::FermiDiracHoles:
        return formulas.fermiDiracHoles();
    case Formula::FermiDiracIntegral:
        return formulas.fermiDiracIntegral();
    case Formula::FermiDiracLimit:
        return formulas.fermiDiracLimit();
    case Formula::Neutrality:
        break;
    }
    return formulas.neutrality();
}

struct Picture {
    const char* caption; // nullptr: a picture that stands under another's caption
    const char* captionName;
    QPoint captionAt;
    const char* imageName;
    QRect area;
    QSize bitmap; // the size the formula is set to come close to
    Formula formula;
};

const std::array<Picture, 5> kPictures{{
    {QT_TRANSLATE_NOOP("FormulaSheet", "電子濃度"),
     "Label33",
     {40, 40},
     "Image1",
     {104, 24, 297, 49},
     {287, 46},
     Formula::Electrons},
    {QT_TRANSLATE_NOOP("FormulaSheet", "正孔濃度"),
     "Label36",
     {40, 128},
     "Image2",
     {104, 112, 297, 49},
     {289, 50},
     Formula::Holes},
    {QT_TRANSLATE_NOOP("FormulaSheet", "イオン化したドナー密度"),
     "Label37",
     {40, 208},
     "Image3",
     {168, 168, 289, 97},
     {272, 89},
     Formula::Donors},
    {QT_TRANSLATE_NOOP("FormulaSheet", "イオン化したアクセプタ密度"),
     "Label38",
     {40, 280},
     "Image4",
     {192, 272, 329, 73},
     {233, 60},
     Formula::Acceptors},
    {QT_TRANSLATE_NOOP("FormulaSheet", "電荷中性条件"),
     "Label39",
     {40, 368},
     "Image5",
     {128, 368, 225, 33},
     {207, 18},
     Formula::Neutrality},
}};

// In the place of Image1 and Image2 after a Fermi-Dirac run, under the same captions and wider,
// as their definitions are longer; F_1/2 beside the ionised donors, where the sheet is empty.
const std::array<Picture, 4> kFermiDiracPictures{{
    {nullptr,
     nullptr,
     {},
     "FermiDiracImage1",
     {104, 24, 569, 49},
     {560, 46},
     Formula::FermiDiracElectrons},
    {nullptr,
     nullptr,
     {},
     "FermiDiracImage2",
     {104, 112, 569, 49},
     {560, 50},
     Formula::FermiDiracHoles},
    {QT_TRANSLATE_NOOP("FormulaSheet", "フェルミ・ディラック積分"),
     "FermiDiracIntegralLabel",
     {472, 176},
     "FermiDiracImage3",
     {464, 196, 209, 49},
     {209, 46},
     Formula::FermiDiracIntegral},
    {nullptr,
     nullptr,
     {},
     "FermiDiracImage4",
     {472, 246, 201, 22},
     {160, 20},
     Formula::FermiDiracLimit},
}};

// The largest type size whose formula stays inside its image area and near its design width.
FormulaBox fitted(const Picture& picture) {
    constexpr int kLargest = 18;
    constexpr int kSmallest = 8;
    const double widest = std::min(picture.area.width() - 2.0, picture.bitmap.width() * 1.05);
    const double tallest = picture.area.height() - 2.0;
    for (int size = kLargest; size > kSmallest; --size) {
        FormulaBox box = layout(picture.formula, size);
        if (box.width <= widest && box.height() <= tallest) {
            return box;
        }
    }
    return layout(picture.formula, kSmallest);
}

// The picture's caption (when it has one) and image, in that order.
std::vector<QWidget*> addPicture(QWidget& panel, const Picture& picture) {
    std::vector<QWidget*> added;
    if (picture.caption != nullptr) {
        auto* caption =
            new QLabel(QCoreApplication::translate("FormulaSheet", picture.caption), &panel);
        caption->setObjectName(QString::fromLatin1(picture.captionName));
        caption->setFont(pixelFont(kGothic, 12));
        caption->move(picture.captionAt);
        caption->adjustSize();
        added.push_back(caption);
    }

    auto* image = new QLabel(&panel);
    image->setObjectName(QString::fromLatin1(picture.imageName));
    image->setGeometry(picture.area);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(renderFormula(fitted(picture), panel.devicePixelRatioF()));
    added.push_back(image);
    return added;
}

} // namespace

FormulaSheet::FormulaSheet(QWidget* tabSheet) : QFrame(tabSheet) {
    setObjectName(QStringLiteral("Panel3"));
    setGeometry(32, 16, 681, 417);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    for (const Picture& picture : kPictures) {
        const std::vector<QWidget*> added = addPicture(*this, picture);
        if (picture.formula == Formula::Electrons || picture.formula == Formula::Holes) {
            boltzmannPictures_.push_back(added.back());
        }
    }
}

void FormulaSheet::setStatistics(Statistics statistics) {
    statistics_ = statistics;
    const bool fermiDirac = statistics == Statistics::FermiDirac;
    if (fermiDirac && fermiDiracPictures_.empty()) {
        buildFermiDiracPictures();
    }
    for (QWidget* picture : boltzmannPictures_) {
        picture->setVisible(!fermiDirac);
    }
    for (QWidget* picture : fermiDiracPictures_) {
        picture->setVisible(fermiDirac);
    }
}

void FormulaSheet::buildFermiDiracPictures() {
    for (const Picture& picture : kFermiDiracPictures) {
        for (QWidget* added : addPicture(*this, picture)) {
            fermiDiracPictures_.push_back(added);
        }
    }
}

FormulaSheet* buildFormulaSheet(QWidget* tabSheet) {
    return new FormulaSheet(tabSheet);
}

} // namespace quibrel::ui
