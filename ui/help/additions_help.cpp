#include "ui/help/additions_help.h"

#include <QCoreApplication>

#include "commands/run_shelf.h"
#include "results/analysis_texts.h"

namespace quibrel::ui {

namespace {

QString helpText(const char* text) {
    return QCoreApplication::translate("AdditionsHelp", text);
}

// A text that quotes the analysis' thresholds: the numbers come from the analysis itself, so
// the help never disagrees with the sheet.
QString withThresholds(const char* text) {
    return QString::fromStdString(withAnalysisThresholds(helpText(text).toStdString()));
}

// "１" for 1: the usage window numbers its steps with full-width digits.
QString fullWidthNumber(int number) {
    QString digits = QString::number(number);
    for (QChar& digit : digits) {
        digit = QChar(digit.unicode() - u'0' + 0xFF10);
    }
    return digits;
}

} // namespace

std::vector<HelpSection> additionsHelpSections() {
    return {
        {helpText(QT_TRANSLATE_NOOP("AdditionsHelp", "解析の見方（解析タブ）")),
         {helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "計算を実行すると、解析タブに温度領域の表、活性化エネルギーの当てはめの表と"
              "その説明が出ます。キャリア濃度のグラフには温度領域が色の帯で示されます。")),
          withThresholds(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "領域は各温度で上から順に判定します（m は多数キャリア濃度、ni = √(n·p)、"
              "Nnet は正味のドーピング）。真性領域：ni ≥ Nnet、フリーズアウト領域：m < "
              "{freezeOutBelow}·Nnet、飽和領域（外因性）：m ≤ {extrinsicUpTo}·Nnet、"
              "遷移領域：それ以外。")),
          withThresholds(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "当てはめには {minimumFitRows} 点以上が要り、m < {fitFloor} cm^-3 の点、"
              "多数キャリアの帯が縮退した点、他の準位・補償不純物・少数キャリアの寄与が"
              " {otherChargesPercent} % を超える点は使いません。")),
          withThresholds(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "補償のないフリーズアウトは {freezeOutFitAbove}·Ncomp ≤ m ≤ "
              "{freezeOutFitUpTo}·Nnet、補償のあるときは m ≤ {compensatedFitUpTo}·Ncomp "
              "の点で当てはめます。推定値は入力した準位と並べて表に出ます。"))}},
        {helpText(QT_TRANSLATE_NOOP("AdditionsHelp", "エネルギー帯図の見方（エネルギー帯図タブ）")),
         {helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "選んだ温度でのバンド端、不純物準位とフェルミ準位を図にします。温度はタブの"
              "スライダーか数値の欄で選びます。")),
          helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "結果の表の行を選ぶか、キャリア濃度・フェルミ準位のグラフをクリックしても、"
              "その温度に最も近い計算点が選ばれ、グラフに印が付きます。")),
          helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "フリーズアウト領域、飽和領域、真性領域からそれぞれ一つずつ温度を選んで見比"
              "べると、フェルミ準位の動きがよく分かります。"))}},
        {helpText(QT_TRANSLATE_NOOP("AdditionsHelp", "計算結果を比べます（比較用に保持）")),
         {helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "ファイルメニューの「比較用に保持」で、表示中の計算結果を残しておけます。残し"
              "た結果は、次の計算のグラフに淡い色で重ねて描かれ、凡例と解析タブにも並びます。")),
          helpText(
              QT_TRANSLATE_NOOP(
                  "AdditionsHelp",
                  "残せるのは%1つまでで、それを超えると一番古いものから消えます。「比較を消去」"
                  "で全部消えます。"))
              .arg(RunShelf::kLimit)}},
        {helpText(QT_TRANSLATE_NOOP("AdditionsHelp", "計算結果をCSVで保存します")),
         {helpText(QT_TRANSLATE_NOOP(
             "AdditionsHelp",
             "ファイルメニューの「計算結果をCSVで保存...」で、全ての温度の T、Eg、EF、n、p "
             "を表計算ソフトで開けるファイルに書き出します。数値は桁を落とさずに書かれます。"
             "パラメータファイル（*.np）とは別のものです。"))}},
        {helpText(QT_TRANSLATE_NOOP("AdditionsHelp", "フェルミ・ディラック統計と警告")),
         {helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "環境設定の「フェルミ・ディラック統計で計算する」にチェックを入れると、キャリア"
              "濃度をフェルミ・ディラック統計で計算します。チェックがなければ、これまで通り"
              "ボルツマン統計で計算します。ステータスバーにどちらの統計かが出ます。")),
          helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "ボルツマン統計の計算でフェルミ準位がバンド端から 3kT 以内に入ると、結果の下に"
              "縮退の警告が出ます。その温度範囲ではボルツマン統計の近似が崩れているので、"
              "フェルミ・ディラック統計で計算し直して下さい。")),
          helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "不純物密度が試料のモット密度を超えると、どちらの統計でも高濃度ドープの注意が"
              "出ます。このモデルには不純物帯やバンドギャップの縮小が入っていません。警告は"
              "×ボタンで閉じられます。"))}},
        {helpText(QT_TRANSLATE_NOOP("AdditionsHelp", "輸送特性を見ます（輸送特性タブ）")),
         {helpText(QT_TRANSLATE_NOOP(
             "AdditionsHelp",
             "表示中の計算結果のキャリアと不純物から、移動度、抵抗率とホール係数を温度ごとに"
             "求め、表と三つのグラフにします。移動度は格子散乱と不純物散乱の寄与を破線で、"
             "抵抗率とホール係数は 1000/T に対して温度領域の帯と共に描きます。"))}},
        {helpText(QT_TRANSLATE_NOOP("AdditionsHelp", "表示倍率を変えます")),
         {helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "オプションメニューの「表示倍率」で、画面全体の大きさを 100 %、125 %、150 %、"
              "200 % から選べます。Ctrl + プラスで拡大、Ctrl + マイナスで縮小、Ctrl + 0 で"
              "標準の大きさに戻ります。")),
          helpText(QT_TRANSLATE_NOOP(
              "AdditionsHelp",
              "選んだ倍率は記憶され、次回の起動から有効になります。プロジェクタで見せると"
              "きは 150 % 以上がお勧めです。"))}},
        {helpText(QT_TRANSLATE_NOOP("AdditionsHelp", "印刷とPDFでの保存")),
         {helpText(QT_TRANSLATE_NOOP(
             "AdditionsHelp",
             "ファイルメニューの「印刷...」と「PDFで保存...」で、表示中のタブを1ページにし"
             "ます。グラフのタブではグラフを用紙の幅いっぱいに、その下に計算の入力（試料、"
             "温度、不純物）を書きます。配布資料の作成にご利用下さい。"))}},
    };
}

QStringList additionsHelpLines(const std::vector<HelpSection>& sections) {
    // The indent in the language's own blank, as the usage window writes it; a language that
    // indents with the ideographic space numbers its steps with full-width digits too.
    const QString one = QCoreApplication::translate("Help", "\u3000");
    const QString three = one.repeated(3);
    const bool fullWidth = one == QStringLiteral("\u3000");
    QStringList lines{one, one + helpText(QT_TRANSLATE_NOOP("AdditionsHelp", "追加機能の使い方")),
                      one};
    int number = 0;
    for (const HelpSection& section : sections) {
        ++number;
        lines.append(one +
                     (fullWidth ? fullWidthNumber(number) + QStringLiteral("．")
                                : QString::number(number) + QStringLiteral(". ")) +
                     section.heading);
        for (const QString& paragraph : section.paragraphs) {
            lines.append(three + paragraph);
        }
        lines.append(QString());
    }
    return lines;
}

} // namespace quibrel::ui
