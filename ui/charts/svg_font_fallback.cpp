#include "ui/charts/svg_font_fallback.h"

#include <QFont>
#include <QRegularExpression>
#include <QStringList>

namespace quibrel::ui {

namespace {

const QStringList kGenericFamilies{QStringLiteral("serif"), QStringLiteral("sans-serif"),
                                   QStringLiteral("monospace"), QStringLiteral("cursive"),
                                   QStringLiteral("fantasy")};

// A family name as a CSS string inside a double-quoted XML attribute.
QString quotedFamily(QString family) {
    family.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    family.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + family + QLatin1Char('\'');
}

QString fallbackList(const QString& family) {
    QStringList families{quotedFamily(family)};
    QString generic = genericFamilyOf(family);
    for (const QString& substitute : QFont::substitutes(family)) {
        families << quotedFamily(substitute);
        if (generic == QStringLiteral("sans-serif")) {
            generic = genericFamilyOf(substitute);
        }
    }
    families << generic;
    return families.join(QStringLiteral(", "));
}

} // namespace

QString genericFamilyOf(const QString& family) {
    for (const char* serif : {"mincho", "明朝", "garamond", "serif", "times"}) {
        if (family.contains(QString::fromUtf8(serif), Qt::CaseInsensitive) &&
            !family.contains(QStringLiteral("sans"), Qt::CaseInsensitive)) {
            return QStringLiteral("serif");
        }
    }
    return QStringLiteral("sans-serif");
}

QByteArray withFontFallbacks(const QByteArray& svg) {
    static const QRegularExpression attribute(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(svg);
    QString result;
    result.reserve(text.size() + text.size() / 8);
    qsizetype last = 0;
    for (auto it = attribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(last, match.capturedStart(0) - last);
        const QString value = match.captured(1).trimmed();
        const QString tail = value.section(QLatin1Char(','), -1).trimmed();
        if (value.isEmpty() || kGenericFamilies.contains(tail)) {
            result += match.captured(0);
        } else {
            // A list written before would be quoted already; a single bare name is what the
            // SVG generator writes.
            QString family = value;
            if (family.size() >= 2 && (family.front() == u'\'' || family.front() == u'"')) {
                family = family.mid(1, family.size() - 2);
            }
            result += QStringLiteral("font-family=\"") + fallbackList(family) + QLatin1Char('"');
        }
        last = match.capturedEnd(0);
    }
    result += QStringView(text).mid(last);
    return result.toUtf8();
}

} // namespace quibrel::ui
