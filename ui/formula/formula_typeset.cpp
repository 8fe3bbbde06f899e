#include "ui/formula/formula_typeset.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace quibrel::ui {

namespace {

constexpr double kRuleGap = 2.0;
constexpr double kRulePad = 2.0;

} // namespace

FormulaBox formulaText(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    FormulaBox box;
    box.width = metrics.horizontalAdvance(text);
    box.ascent = metrics.ascent();
    box.descent = metrics.descent();
    box.draw = [text, font](QPainter& painter, QPointF at) {
        painter.setFont(font);
        painter.drawText(at, text);
    };
    return box;
}

FormulaBox formulaRow(std::vector<FormulaBox> parts) {
    FormulaBox box;
    for (const FormulaBox& part : parts) {
        box.width += part.width;
        box.ascent = std::max(box.ascent, part.ascent);
        box.descent = std::max(box.descent, part.descent);
    }
    auto shared = std::make_shared<std::vector<FormulaBox>>(std::move(parts));
    box.draw = [shared](QPainter& painter, QPointF at) {
        for (const FormulaBox& part : *shared) {
            part.draw(painter, at);
            at.rx() += part.width;
        }
    };
    return box;
}

FormulaBox formulaFraction(FormulaBox numerator, FormulaBox denominator, const QFont& font) {
    // The rule sits where a minus sign's bar would be.
    const double axis = QFontMetricsF(font).xHeight() * 0.5;
    FormulaBox box;
    box.width = std::max(numerator.width, denominator.width) + 2.0 * kRulePad;
    box.ascent = axis + kRuleGap + numerator.height();
    box.descent = kRuleGap + denominator.height() - axis;
    box.draw = [numerator, denominator, axis, width = box.width](QPainter& painter, QPointF at) {
        const double ruleY = at.y() - axis;
        numerator.draw(painter, {at.x() + (width - numerator.width) / 2.0,
                                 ruleY - kRuleGap - numerator.descent});
        denominator.draw(painter, {at.x() + (width - denominator.width) / 2.0,
                                   ruleY + kRuleGap + denominator.ascent});
        painter.drawLine(QPointF(at.x() + 1.0, ruleY), QPointF(at.x() + width - 1.0, ruleY));
    };
    return box;
}

FormulaBox formulaScripts(FormulaBox base, FormulaBox subscript, FormulaBox superscript) {
    const double raise = base.ascent * 0.45;
    const double drop = base.descent + subscript.ascent * 0.3;
    FormulaBox box;
    box.width = base.width + std::max(subscript.width, superscript.width) + 1.0;
    box.ascent = std::max(base.ascent, raise + superscript.ascent);
    box.descent =
        subscript.width > 0.0 ? std::max(base.descent, drop + subscript.descent) : base.descent;
    box.draw = [base, subscript, superscript, raise, drop](QPainter& painter, QPointF at) {
        base.draw(painter, at);
        const double scriptX = at.x() + base.width + 0.5;
        if (superscript.draw) {
            superscript.draw(painter, {scriptX, at.y() - raise});
        }
        if (subscript.draw) {
            subscript.draw(painter, {scriptX, at.y() + drop});
        }
    };
    return box;
}

FormulaBox formulaFenced(FormulaBox content, Fence fence) {
    const double tall = content.height() + 2.0;
    const double side = std::clamp(tall * 0.18, 4.0, 8.0);
    FormulaBox box;
    box.width = content.width + 2.0 * (side + 1.0);
    box.ascent = content.ascent + 1.0;
    box.descent = content.descent + 1.0;
    box.draw = [content, fence, side, width = box.width, top = box.ascent,
                bottom = box.descent](QPainter& painter, QPointF at) {
        const double y0 = at.y() - top;
        const double y1 = at.y() + bottom;
        const double left = at.x() + 1.0;
        const double right = at.x() + width - 1.0;
        QPainterPath path;
        if (fence == Fence::Round) {
            path.moveTo(left + side, y0);
            path.quadTo(left - side * 0.3, (y0 + y1) / 2.0, left + side, y1);
            path.moveTo(right - side, y0);
            path.quadTo(right + side * 0.3, (y0 + y1) / 2.0, right - side, y1);
        } else {
            path.moveTo(left + side, y0);
            path.lineTo(left + 1.0, y0);
            path.lineTo(left + 1.0, y1);
            path.lineTo(left + side, y1);
            path.moveTo(right - side, y0);
            path.lineTo(right - 1.0, y0);
            path.lineTo(right - 1.0, y1);
            path.lineTo(right - side, y1);
        }
        painter.drawPath(path);
        content.draw(painter, {at.x() + side + 1.0, at.y()});
    };
    return box;
}

FormulaBox formulaRoot(FormulaBox content) {
    const double tall = content.height() + 2.0;
    const double sign = std::clamp(tall * 0.5, 5.0, 10.0);
    FormulaBox box;
    box.width = content.width + sign + 2.0;
    box.ascent = content.ascent + 2.0;
    box.descent = content.descent;
    box.draw = [content, sign, width = box.width, top = box.ascent,
                bottom = box.descent](QPainter& painter, QPointF at) {
        const double y0 = at.y() - top + 0.5;
        const double y1 = at.y() + bottom;
        QPainterPath path;
        path.moveTo(at.x(), (y0 + y1) / 2.0 + 1.0);
        path.lineTo(at.x() + sign * 0.3, (y0 + y1) / 2.0 - 0.5);
        path.lineTo(at.x() + sign * 0.6, y1);
        path.lineTo(at.x() + sign, y0);
        path.lineTo(at.x() + width, y0);
        painter.drawPath(path);
        content.draw(painter, {at.x() + sign + 1.0, at.y()});
    };
    return box;
}

QPixmap renderFormula(const FormulaBox& box, double devicePixelRatio) {
    const double ratio = std::max(devicePixelRatio, 1.0);
    const int width = static_cast<int>(std::ceil(box.width)) + 2;
    const int height = static_cast<int>(std::ceil(box.height())) + 2;
    QPixmap pixmap(static_cast<int>(std::ceil(width * ratio)),
                   static_cast<int>(std::ceil(height * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    box.draw(painter, QPointF(1.0, 1.0 + box.ascent));
    return pixmap;
}

} // namespace quibrel::ui
