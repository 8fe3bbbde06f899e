#include "ui/printing/printed_inputs.h"

#include <QCoreApplication>
#include <array>

#include "files/number_format.h"

namespace quibrel::ui {

namespace {

QString printText(const char* text) {
    return QCoreApplication::translate("PrintedInputs", text);
}

QString general(double value) {
    return QString::fromStdString(FormatGeneral(value));
}

QString crystalName(MaterialCode code) {
    switch (code) {
    case kSilicon:
        return QStringLiteral("Si");
    case kGermanium:
        return QStringLiteral("Ge");
    case kGalliumArsenide:
        return QStringLiteral("GaAs");
    default:
        return QString::number(code);
    }
}

struct PrintedRow {
    const char* name;
    const char* level;
    const char* density;
    double meV;
    double perCm3;
};

} // namespace

QStringList printedInputLines(const RunSettings& settings) {
    const RunParameters& p = settings.parameters;
    const QString statistics =
        settings.model.statistics == Statistics::FermiDirac
            ? printText(QT_TRANSLATE_NOOP("PrintedInputs", "フェルミ・ディラック統計"))
            : printText(QT_TRANSLATE_NOOP("PrintedInputs", "ボルツマン統計"));
    QStringList lines{
        printText(QT_TRANSLATE_NOOP("PrintedInputs", "試料：%1　　%2"))
            .arg(crystalName(p.material), statistics),
        printText(QT_TRANSLATE_NOOP("PrintedInputs", "温度：%1 K ～ %2 K、刻み %3 K"))
            .arg(general(p.tStart), general(p.tEnd), general(p.tStep)),
    };
    const std::array<PrintedRow, 4> rows{{
        {QT_TRANSLATE_NOOP("PrintedInputs", "ドナー1"), "⊿ED1", "ND1", p.dEd1, p.nd1},
        {QT_TRANSLATE_NOOP("PrintedInputs", "ドナー2"), "⊿ED2", "ND2", p.dEd2, p.nd2},
        {QT_TRANSLATE_NOOP("PrintedInputs", "アクセプタ1"), "⊿EA1", "NA1", p.dEa1, p.na1},
        {QT_TRANSLATE_NOOP("PrintedInputs", "アクセプタ2"), "⊿EA2", "NA2", p.dEa2, p.na2},
    }};
    for (const PrintedRow& row : rows) {
        if (row.perCm3 != 0) {
            lines.append(
                printText(QT_TRANSLATE_NOOP("PrintedInputs", "%1：%2 = %3 meV、%4 = %5 cm^-3"))
                    .arg(printText(row.name), QString::fromUtf8(row.level), general(row.meV),
                         QString::fromLatin1(row.density), general(row.perCm3)));
        }
    }
    return lines;
}

} // namespace quibrel::ui
