#include "ui/analysis/analysis_views.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QTextBrowser>
#include <array>

#include "results/analysis_texts.h"
#include "ui/toolkit/control_builders.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/text_table_model.h"

namespace quibrel::ui {

namespace {

QStringList qtTexts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list.append(qtText(text));
    }
    return list;
}

QTableView* makeTable(QWidget* parent, const QString& name, const QRect& place,
                      TextTableModel*& model) {
    auto* const view = new QTableView(parent);
    view->setObjectName(name);
    view->setGeometry(place);
    model = new TextTableModel(view);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(19);
    view->horizontalHeader()->setHighlightSections(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setWordWrap(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return view;
}

// One model reset, then the column widths, which a reset forgets.
void fill(QTableView& view, TextTableModel& model, const TextTable& table,
          const std::vector<int>& widths) {
    std::vector<QStringList> rows;
    rows.reserve(table.rows.size());
    for (const std::vector<std::string>& row : table.rows) {
        rows.push_back(qtTexts(row));
    }
    model.setTable(qtTexts(table.headers), std::move(rows));
    for (std::size_t i = 0; i < widths.size(); ++i) {
        view.horizontalHeader()->resizeSection(static_cast<int>(i), widths[i]);
    }
}

// Widths that show the longest names and figures whole in the designed font.
const std::vector<int> kRegimeColumns{148, 56, 56, 48};
const std::vector<int> kFitColumns{176, 80, 40, 102, 78, 100, 78, 58};

QString paragraphsHtml(const std::vector<std::string>& paragraphs) {
    QString html;
    for (const std::string& paragraph : paragraphs) {
        html += QStringLiteral("<p style=\"margin-top:0; margin-bottom:6px\">") +
                qtText(paragraph).toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

QString tableHtml(const TextTable& table) {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
        "style=\"border-collapse:collapse; border-color:#a0a0a0; margin-bottom:6px\"><tr>");
    for (const std::string& header : table.headers) {
        html += QStringLiteral("<th style=\"background-color:#f0f0f0\">") +
                qtText(header).toHtmlEscaped() + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>");
    for (const std::vector<std::string>& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const std::string& cell : row) {
            html += QStringLiteral("<td>") + qtText(cell).toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

AnalysisViews::AnalysisViews(QWidget& sheet, const AnalysisCharts& charts, RunShelf& shelf)
    : overlays_(charts) {
    summary_ = makeLabel(&sheet, QStringLiteral("AnalysisSummary"), QString(), 12, 8);
    summary_->setFixedSize(725, 16);

    QGroupBox* const regimeBox =
        makeGroupBox(&sheet, QStringLiteral("RegimeBox"),
                     QCoreApplication::translate("Analysis", "温度領域"), {8, 28, 330, 160});
    regimes_ = makeTable(regimeBox, QStringLiteral("RegimeTable"), {8, 20, 314, 130}, regimeModel_);
    QGroupBox* const thresholdBox =
        makeGroupBox(&sheet, QStringLiteral("ThresholdBox"),
                     QCoreApplication::translate("Analysis", "判定の基準"), {346, 28, 391, 160});
    // The rules outgrow the box once every kind of fit is stated: they scroll within it.
    auto* const thresholdScroll = new QScrollArea(thresholdBox);
    thresholdScroll->setObjectName(QStringLiteral("ThresholdScroll"));
    thresholdScroll->setGeometry(8, 18, 379, 138);
    thresholdScroll->setFrameShape(QFrame::NoFrame);
    thresholdScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    thresholdScroll->setWidgetResizable(true);
    QLabel* const thresholds = makeLabel(thresholdScroll, QStringLiteral("ThresholdText"),
                                         qtText(analysisThresholdsText(programTexts())), 0, 0);
    thresholds->setWordWrap(true);
    thresholds->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    thresholds->setContentsMargins(2, 2, 2, 2);
    thresholdScroll->setWidget(thresholds);

    QGroupBox* const fitBox =
        makeGroupBox(&sheet, QStringLiteral("FitBox"),
                     QCoreApplication::translate(
                         "Analysis", "活性化エネルギー (ln y を 1/T に対して直線で当てはめ)"),
                     {8, 194, 729, 112});
    fits_ = makeTable(fitBox, QStringLiteral("FitTable"), {8, 20, 713, 84}, fitModel_);

    text_ = new QTextBrowser(&sheet);
    text_->setObjectName(QStringLiteral("AnalysisText"));
    text_->setGeometry(8, 312, 729, 144);
    text_->setOpenLinks(false);
    clear();
    shelf.watch(*this);
}

void AnalysisViews::shelfChanged(const RunShelf& shelf, const ShelfChange& change) {
    if (change.shown) {
        if (const FinishedSweep* const shown = shelf.shown()) {
            show(shown->analysis);
        } else {
            clear();
        }
    }
    showComparison(fitsToCompare(shelf, programTexts()));
}

void AnalysisViews::show(const SweepAnalysis& analysis) {
    summary_->setText(qtText(analysisSummaryText(analysis, programTexts())));
    fill(*regimes_, *regimeModel_, regimeTable(analysis, programTexts()), kRegimeColumns);
    fill(*fits_, *fitModel_, fitTable(analysis, programTexts()), kFitColumns);
    paragraphs_ = paragraphsHtml(analysisParagraphs(analysis, programTexts()));
    showText();
    overlays_.show(analysis);
}

void AnalysisViews::clear() {
    summary_->setText(QString());
    const SweepAnalysis none;
    fill(*regimes_, *regimeModel_, regimeTable(none, programTexts()), kRegimeColumns);
    fill(*fits_, *fitModel_, fitTable(none, programTexts()), kFitColumns);
    paragraphs_ = paragraphsHtml({programTexts().text(analysisAwaitingText().data())});
    showText();
    overlays_.clear();
}

void AnalysisViews::showComparison(const std::vector<NamedAnalysis>& runs) {
    if (runs.empty() && comparison_.isEmpty()) {
        return;
    }
    comparison_.clear();
    if (!runs.empty()) {
        comparison_ = QStringLiteral("<p style=\"margin-top:0; margin-bottom:4px\">") +
                      translatedText(fitComparisonHeading()).toHtmlEscaped() +
                      QStringLiteral("</p>") + tableHtml(fitComparisonTable(runs, programTexts()));
    }
    showText();
}

void AnalysisViews::showText() {
    text_->setHtml(comparison_ + paragraphs_);
}

} // namespace quibrel::ui
