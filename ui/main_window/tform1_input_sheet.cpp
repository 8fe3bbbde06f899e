// The first tab sheet: sample, temperatures, dopant rows, commands, results and information.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <array>

#include "commands/input_panel/impurity_presets.h"
#include "ui/main_window/Kq.h"
#include "ui/main_window/log_usage_texts.h"
#include "ui/main_window/results_area.h"
#include "ui/main_window/results_grid_model.h"
#include "ui/main_window/results_grid_view.h"
#include "ui/main_window/results_note.h"
#include "ui/toolkit/control_builders.h"
#include "ui/toolkit/qt_text.h"
#include "ui/toolkit/text_fit.h"

using namespace quibrel::ui;

namespace {

constexpr int kRowPitch = 48;
constexpr int kGridRows = 10000;
constexpr int kGridRowHeight = 19;
constexpr std::array kGridColumnWidths{55, 143, 110, 133, 130};
const QRect kResultsPlace(16, 232, 593, 225);

// One caption of a dopant row. Rows 2 and 4 start switched off: their captions are hidden
// and a white twin with the same text stands in the same place.
struct CaptionDesign {
    QString name;
    QString text;
    QString twinName; // empty: the row has no twin for this caption
};

struct DopantRowDesign {
    QCheckBox* TForm1::*checkBox;
    QString checkName;
    QString checkCaption;
    int checkWidth;
    QString checkHint;
    CaptionDesign checkTwin; // only the twin is used: the check box carries its own caption
    QComboBox* TForm1::*comboBox;
    QString comboName;
    QStringList comboItems;
    QString comboHint;
    CaptionDesign levelCaption;
    QLineEdit* TForm1::*levelEdit;
    QString levelEditName;
    QString levelHint;
    CaptionDesign levelUnit;
    CaptionDesign densityCaption;
    QLineEdit* TForm1::*densityEdit;
    QString densityEditName;
    QString densityHint;
    CaptionDesign densityUnit;
};

// A first row's designed list: "none", then the model's designed presets.
QStringList designedItems(const QString& none, std::span<const quibrel::ImpurityPreset> presets) {
    QStringList items{none};
    for (const quibrel::ImpurityPreset& preset : presets) {
        items << qtText(preset.impurity);
    }
    return items;
}

std::array<DopantRowDesign, 4> dopantRows() {
    const QString meV = QStringLiteral("[ meV ]");
    const QString perCc = QStringLiteral("[ cm^-3 ]");
    const QString none = QCoreApplication::translate("TForm1", "指定なし");
    const quibrel::ImpurityPresetLists presets = quibrel::designedImpurityPresets();
    return {{
        {&TForm1::CheckBox1,
         QStringLiteral("CheckBox1"),
         QCoreApplication::translate("TForm1", "ドナー１　　　　　　　　 　　　"),
         81,
         QCoreApplication::translate("TForm1", "ドナー１となる不純物をドーパントします。"),
         {},
         &TForm1::ComboBox1,
         QStringLiteral("ComboBox1"),
         designedItems(none, presets.donors),
         QCoreApplication::translate("TForm1", "ドナー１となる不純物を指定します。"),
         {QStringLiteral("Label23"),
          QCoreApplication::translate("TForm1", "ドナー準位１ ⊿ED1"),
          {}},
         &TForm1::Edit1,
         QStringLiteral("Edit1"),
         QCoreApplication::translate("TForm1",
                                     "伝導帯からのエネルギー差を入力します。　⊿ED1 = Ec - ED1"),
         {QStringLiteral("Label2"), meV, {}},
         {QStringLiteral("Label19"), QCoreApplication::translate("TForm1", "ドナー密度１ ND1"), {}},
         &TForm1::Edit5,
         QStringLiteral("Edit5"),
         QCoreApplication::translate("TForm1", "ドナー１の密度を入力します。"),
         {QStringLiteral("Label6"), perCc, {}}},
        {&TForm1::CheckBox2,
         QStringLiteral("CheckBox2"),
         QCoreApplication::translate("TForm1", "ドナー２"),
         73,
         QCoreApplication::translate("TForm1", "ドナー２となる不純物をドーパントします。"),
         {{}, QCoreApplication::translate("TForm1", "ドナー２"), QStringLiteral("Label27")},
         &TForm1::ComboBox2,
         QStringLiteral("ComboBox2"),
         {none},
         QCoreApplication::translate("TForm1", "ドナー２となる不純物を指定します。"),
         {QStringLiteral("Label24"), QCoreApplication::translate("TForm1", "ドナー準位２ ⊿ED2"),
          QStringLiteral("Label29")},
         &TForm1::Edit2,
         QStringLiteral("Edit2"),
         QCoreApplication::translate("TForm1",
                                     "伝導帯からのエネルギー差を入力します。　⊿ED2 = Ec - ED2"),
         {QStringLiteral("Label3"), meV + QStringLiteral("  "), {}},
         {QStringLiteral("Label20"), QCoreApplication::translate("TForm1", "ドナー密度２ ND2"),
          QStringLiteral("Label30")},
         &TForm1::Edit6,
         QStringLiteral("Edit6"),
         QCoreApplication::translate("TForm1", "ドナー２の密度を入力します。"),
         {QStringLiteral("Label7"), perCc, {}}},
        {&TForm1::CheckBox3,
         QStringLiteral("CheckBox3"),
         QCoreApplication::translate("TForm1", "アクセプタ１　　　　"),
         81,
         QCoreApplication::translate("TForm1", "アクセプタ１となる不純物をドーパントします。"),
         {},
         &TForm1::ComboBox3,
         QStringLiteral("ComboBox3"),
         designedItems(none, presets.acceptors),
         QCoreApplication::translate("TForm1", "アクセプタ１となる不純物を指定します。"),
         {QStringLiteral("Label25"),
          QCoreApplication::translate("TForm1", "アクセプタ準位１ ⊿EA1"),
          {}},
         &TForm1::Edit3,
         QStringLiteral("Edit3"),
         QCoreApplication::translate("TForm1",
                                     "価電子帯から見た準位を入力します。　⊿EA1 = EA1 - Ev"),
         {QStringLiteral("Label4"), meV, {}},
         {QStringLiteral("Label21"),
          QCoreApplication::translate("TForm1", "アクセプタ密度１ NA1"),
          {}},
         &TForm1::Edit7,
         QStringLiteral("Edit7"),
         QCoreApplication::translate("TForm1", "アクセプタ１の密度を入力します。"),
         {QStringLiteral("Label8"), perCc, {}}},
        {&TForm1::CheckBox4,
         QStringLiteral("CheckBox4"),
         QCoreApplication::translate("TForm1", "アクセプタ２　　　　"),
         81,
         QCoreApplication::translate("TForm1", "アクセプタ２となる不純物をドーパントします。"),
         {{}, QCoreApplication::translate("TForm1", "アクセプタ２"), QStringLiteral("Label28")},
         &TForm1::ComboBox4,
         QStringLiteral("ComboBox4"),
         {none},
         QCoreApplication::translate("TForm1", "アクセプタ２となる不純物を指定します。"),
         {QStringLiteral("Label26"), QCoreApplication::translate("TForm1", "アクセプタ準位２ ⊿EA2"),
          QStringLiteral("Label31")},
         &TForm1::Edit4,
         QStringLiteral("Edit4"),
         QCoreApplication::translate("TForm1",
                                     "価電子帯から見た準位を入力します。　⊿EA2 = EA2 - Ev"),
         {QStringLiteral("Label5"), meV, {}},
         {QStringLiteral("Label22"), QCoreApplication::translate("TForm1", "アクセプタ密度２ NA2"),
          QStringLiteral("Label32")},
         &TForm1::Edit8,
         QStringLiteral("Edit8"),
         QCoreApplication::translate("TForm1", "アクセプタ２の密度を入力します。"),
         {QStringLiteral("Label1"), perCc, {}}},
    }};
}

// A caption of a row, and its white twin when it has one; the normal caption of a row that
// has a twin starts hidden.
void makeCaption(QWidget* box, const CaptionDesign& design, int x, int y) {
    if (!design.name.isEmpty()) {
        makeLabel(box, design.name, design.text, x, y)->setHidden(!design.twinName.isEmpty());
    }
    if (!design.twinName.isEmpty()) {
        makeColouredLabel(box, design.twinName, design.text, x, y, Qt::white);
    }
}

QComboBox* makeImpurityBox(QWidget* box, const DopantRowDesign& row, int top) {
    auto* const combo = new QComboBox(box);
    combo->setObjectName(row.comboName);
    combo->setGeometry(32, 40 + top, 65, 20);
    combo->setEditable(true);
    // Typed text selects or presets; it never becomes a list item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(row.comboItems);
    combo->setCurrentIndex(-1);
    combo->clearEditText();
    combo->setToolTip(row.comboHint);
    fitComboItems(*combo);
    combo->hide();
    return combo;
}

// Both results boxes are plain-text views: the log is plain text, and a plain-text document
// lays out only the lines on show, where a rich-text one lays out all ten thousand lines of
// the largest sweep each time it gets them.
QPlainTextEdit* makeLogBox(QWidget* sheet, const QString& name, const QStringList& usage) {
    auto* const box = new QPlainTextEdit(sheet);
    box->setObjectName(name);
    box->setGeometry(kResultsPlace);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setPlainText(usage.join(QLatin1Char('\n')));
    fitDocumentMargin(*box, usage);
    return box;
}

} // namespace

void TForm1::buildInputSheet() {
    GroupBox1 =
        makeGroupBox(TabSheet1, QStringLiteral("GroupBox1"),
                     QCoreApplication::translate("TForm1", "ドーパント条件"), {184, 8, 457, 217});
    buildDopantRows();
    Button1 = makeButton(TabSheet1, QStringLiteral("Button1"),
                         QCoreApplication::translate("TForm1", "実　行"), {656, 120, 75, 49});
    Button2 = makeButton(TabSheet1, QStringLiteral("Button2"),
                         QCoreApplication::translate("TForm1", "クリア"), {656, 176, 75, 49});
    buildRichLog();
    buildInformationBox();

    const QString sampleHint = QCoreApplication::translate(
        "TForm1", "不純物をドーパントするための基盤となる試料を選択して下さい。");
    RadioGroup1 = makeGroupBox(TabSheet1, QStringLiteral("RadioGroup1"),
                               QCoreApplication::translate("TForm1", "試料選択"), {16, 8, 153, 97});
    RadioGroup1->setToolTip(sampleHint);
    RadioButton1 = makeRadioButton(TabSheet1, QStringLiteral("RadioButton1"),
                                   QCoreApplication::translate("TForm1", "Si （シリコン）"),
                                   {32, 32, 113, 17});
    RadioButton2 = makeRadioButton(TabSheet1, QStringLiteral("RadioButton2"),
                                   QCoreApplication::translate("TForm1", "Ge （ゲルマニウム）"),
                                   {32, 56, 121, 17});
    RadioButton3 = makeRadioButton(TabSheet1, QStringLiteral("RadioButton3"),
                                   QCoreApplication::translate("TForm1", "GaAs （ガリウムヒ素）"),
                                   {32, 80, 129, 17});
    for (QRadioButton* const sample : {RadioButton1, RadioButton2, RadioButton3}) {
        sample->setToolTip(sampleHint);
    }
    RadioButton1->setChecked(true);

    buildTemperatureBox();

    auto* const commands =
        makeGroupBox(TabSheet1, QStringLiteral("GroupBox4"),
                     QCoreApplication::translate("TForm1", "パラメータ入力"), {648, 24, 89, 81});
    Button3 = makeButton(commands, QStringLiteral("Button3"),
                         QCoreApplication::translate("TForm1", "初期化"), {8, 24, 75, 41});

    Panel2 = new QLabel(QCoreApplication::translate("TForm1", "実行不可"), TabSheet1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(648, 120, 89, 105);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setAutoFillBackground(true);
    Panel2->setBackgroundRole(QPalette::Button);
    Panel2->hide();

    buildPlainLog();
    buildResultsGrid();
    DegeneracyNote =
        new quibrel::ui::ResultsNote(TabSheet1, kResultsPlace, QStringLiteral("DegeneracyNote"));
    HeavyDopingNote =
        new quibrel::ui::ResultsNote(TabSheet1, kResultsPlace, QStringLiteral("HeavyDopingNote"));
    HeavyDopingNote->stackOn(DegeneracyNote);
    quibrel::ui::keepViewsAboveNotes(kResultsPlace, {RichEdit1, Memo1, StringGrid1},
                                     {DegeneracyNote, HeavyDopingNote});
}

void TForm1::buildDopantRows() {
    const auto rows = dopantRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DopantRowDesign& row = rows[r];
        const int top = kRowPitch * static_cast<int>(r);
        makeCaption(GroupBox1, row.checkTwin, 32, 24 + top);
        makeCaption(GroupBox1, row.levelCaption, 112, 24 + top);
        makeCaption(GroupBox1, row.levelUnit, 224, 48 + top);
        makeCaption(GroupBox1, row.densityCaption, 280, 24 + top);
        makeCaption(GroupBox1, row.densityUnit, 392, 48 + top);
    }
    // Created in keyboard order: check boxes, level edits, density edits, combo boxes.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DopantRowDesign& row = rows[r];
        const int top = kRowPitch * static_cast<int>(r);
        QCheckBox* const box = makeCheckBox(GroupBox1, row.checkName, row.checkCaption,
                                            {16, 16 + top, row.checkWidth, 25});
        box->setToolTip(row.checkHint);
        if (!row.checkTwin.twinName.isEmpty()) {
            QPalette black = box->palette();
            black.setColor(QPalette::WindowText, Qt::black);
            box->setPalette(black);
            box->hide();
        }
        this->*row.checkBox = box;
    }
    const auto makeDopantEdit = [this](const QString& name, const QString& hint, int x, int top) {
        QLineEdit* const edit =
            makeEdit(GroupBox1, name, QStringLiteral("0"), {x, 40 + top, 97, 20}, true);
        edit->setToolTip(hint);
        return edit;
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        this->*rows[r].levelEdit = makeDopantEdit(rows[r].levelEditName, rows[r].levelHint, 120,
                                                  kRowPitch * static_cast<int>(r));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        this->*rows[r].densityEdit = makeDopantEdit(rows[r].densityEditName, rows[r].densityHint,
                                                    288, kRowPitch * static_cast<int>(r));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        this->*rows[r].comboBox =
            makeImpurityBox(GroupBox1, rows[r], kRowPitch * static_cast<int>(r));
    }
    const auto label = [this](const char* name) {
        return GroupBox1->findChild<QLabel*>(QString::fromLatin1(name));
    };
    Label20 = label("Label20");
    Label22 = label("Label22");
    Label24 = label("Label24");
    Label26 = label("Label26");
    Label27 = label("Label27");
    Label28 = label("Label28");
    Label29 = label("Label29");
    Label30 = label("Label30");
    Label31 = label("Label31");
    Label32 = label("Label32");
}

void TForm1::buildTemperatureBox() {
    auto* const box =
        makeGroupBox(TabSheet1, QStringLiteral("GroupBox3"),
                     QCoreApplication::translate("TForm1", "温度設定"), {16, 120, 153, 105});
    const QString kelvin = QStringLiteral("[ K ]");
    makeLabel(box, QStringLiteral("Label13"), QCoreApplication::translate("TForm1", "開始"), 16,
              24);
    makeLabel(box, QStringLiteral("Label14"), QCoreApplication::translate("TForm1", "終了"), 16,
              48);
    makeLabel(box, QStringLiteral("Label15"), QCoreApplication::translate("TForm1", "間隔"), 16,
              72);
    makeLabel(box, QStringLiteral("Label16"), kelvin, 120, 32);
    makeLabel(box, QStringLiteral("Label17"), kelvin, 120, 56);
    makeLabel(box, QStringLiteral("Label18"), kelvin, 120, 80);
    // The end and step edits come first in the keyboard order, as designed.
    Edit12 = makeEdit(box, QStringLiteral("Edit12"), QStringLiteral("700"), {48, 48, 65, 20}, true);
    Edit12->setToolTip(
        QCoreApplication::translate("TForm1", "シュミレーションする終了温度を指定します。"));
    Edit13 = makeEdit(box, QStringLiteral("Edit13"), QStringLiteral("1"), {48, 72, 65, 20}, true);
    Edit13->setToolTip(
        QCoreApplication::translate("TForm1", "シュミレーションする温度のステップを指定します。"));
    Edit11 = makeEdit(box, QStringLiteral("Edit11"), QStringLiteral("10"), {48, 24, 65, 20}, true);
    Edit11->setToolTip(
        QCoreApplication::translate("TForm1", "シュミレーションする開始温度を指定します。"));
}

void TForm1::buildRichLog() {
    RichEdit1 = makeLogBox(TabSheet1, QStringLiteral("RichEdit1"), usageLinesRich());
}

void TForm1::buildPlainLog() {
    Memo1 = makeLogBox(TabSheet1, QStringLiteral("Memo1"), usageLinesPlain());
}

void TForm1::buildResultsGrid() {
    static_assert(kGridColumnWidths.size() == ResultsGridModel::kColumns);
    gridModel = new ResultsGridModel(kGridRows, this);
    StringGrid1 = new ResultsGridView(TabSheet1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(kResultsPlace);
    StringGrid1->setResultsModel(gridModel);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->setDesignColumnWidths(kGridColumnWidths);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setShowGrid(true);
    // Columns widen after each sweep to show their numbers whole (fitColumnsToTexts); a
    // number is never shortened to a few digits and an ellipsis.
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setWordWrap(false);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->hide();
}

void TForm1::buildInformationBox() {
    GroupBox2 = makeGroupBox(TabSheet1, QStringLiteral("GroupBox2"),
                             QCoreApplication::translate("TForm1", "情報"), {616, 256, 121, 177});
    const QString awaiting = QCoreApplication::translate("TForm1", "　判定待ち");
    makeLabel(GroupBox2, QStringLiteral("Label9"),
              QCoreApplication::translate("TForm1", "多数キャリア"), 16, 32);
    Edit9 = makeEdit(GroupBox2, QStringLiteral("Edit9"), awaiting, {24, 48, 73, 20}, true);
    makeLabel(GroupBox2, QStringLiteral("Label10"),
              QCoreApplication::translate("TForm1", "ｐｎ識別"), 16, 80);
    Edit10 = makeEdit(GroupBox2, QStringLiteral("Edit10"), awaiting, {24, 96, 73, 20}, true);
    makeLabel(GroupBox2, QStringLiteral("Label11"),
              QCoreApplication::translate("TForm1", "※その他のデータ"), 16, 136);
    makeLabel(GroupBox2, QStringLiteral("Label12"),
              QCoreApplication::translate("TForm1", "は詳細のタブ参照"), 16, 152);
}
