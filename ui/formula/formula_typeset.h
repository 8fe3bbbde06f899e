// A small typesetter for the formula sheet: rows, stacked fractions, scripts and tall fences.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace quibrel::ui {

// A laid-out piece of a formula, in pixels; `draw` paints it with its baseline's left end at
// the given point.
struct FormulaBox {
    double width = 0.0;
    double ascent = 0.0;
    double descent = 0.0;
    std::function<void(QPainter&, QPointF)> draw;

    double height() const { return ascent + descent; }
};

enum class Fence { Round, Square };

// Text in `font` as one piece.
FormulaBox formulaText(const QString& text, const QFont& font);
// Pieces side by side on one baseline.
FormulaBox formulaRow(std::vector<FormulaBox> parts);
// `numerator` over `denominator` with a rule at the maths axis of `font`.
FormulaBox formulaFraction(FormulaBox numerator, FormulaBox denominator, const QFont& font);
// `base` with an optional subscript and superscript (an empty box leaves one out).
FormulaBox formulaScripts(FormulaBox base, FormulaBox subscript, FormulaBox superscript);
// `content` between delimiters drawn to its full height.
FormulaBox formulaFenced(FormulaBox content, Fence fence);
// The square root of `content`: a radical sign as tall as it and a bar over it.
FormulaBox formulaRoot(FormulaBox content);

// Paints `box` black on white at the top left of a pixmap of its own size plus a one-pixel
// margin, at `devicePixelRatio` (values below 1 count as 1).
QPixmap renderFormula(const FormulaBox& box, double devicePixelRatio);

} // namespace quibrel::ui
