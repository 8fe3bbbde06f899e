#include "ui/formula/formula_sheet.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <array>
#include <cmath>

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
            mathFont(script, true)};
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

    MathFonts f_;
};

enum class Formula { Electrons, Holes, Donors, Acceptors, Neutrality };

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
    case Formula::Neutrality:
        break;
    }
    return formulas.neutrality();
}

struct Picture {
    const char* caption;
    const char* captionName;
    QPoint captionAt;
    const char* imageName;
    QRect area;
    QSize bitmap; // the size the formula is set to come close to
    Formula formula;
};

const std::array<Picture, 5> kPictures{{
    {"電子濃度", "Label33", {40, 40}, "Image1", {104, 24, 297, 49}, {287, 46}, Formula::Electrons},
    {"正孔濃度", "Label36", {40, 128}, "Image2", {104, 112, 297, 49}, {289, 50}, Formula::Holes},
    {"イオン化したドナー密度",
     "Label37",
     {40, 208},
     "Image3",
     {168, 168, 289, 97},
     {272, 89},
     Formula::Donors},
    {"イオン化したアクセプタ密度",
     "Label38",
     {40, 280},
     "Image4",
     {192, 272, 329, 73},
     {233, 60},
     Formula::Acceptors},
    {"電荷中性条件",
     "Label39",
     {40, 368},
     "Image5",
     {128, 368, 225, 33},
     {207, 18},
     Formula::Neutrality},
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

void addPicture(QWidget& panel, const Picture& picture) {
    auto* caption = new QLabel(QString::fromUtf8(picture.caption), &panel);
    caption->setObjectName(QString::fromLatin1(picture.captionName));
    caption->setFont(pixelFont(kGothic, 12));
    caption->move(picture.captionAt);
    caption->adjustSize();

    auto* image = new QLabel(&panel);
    image->setObjectName(QString::fromLatin1(picture.imageName));
    image->setGeometry(picture.area);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(renderFormula(fitted(picture), panel.devicePixelRatioF()));
}

} // namespace

QWidget* buildFormulaSheet(QWidget* tabSheet) {
    auto* panel = new QFrame(tabSheet);
    panel->setObjectName(QStringLiteral("Panel3"));
    panel->setGeometry(32, 16, 681, 417);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    for (const Picture& picture : kPictures) {
        addPicture(*panel, picture);
    }
    return panel;
}

} // namespace quibrel::ui
