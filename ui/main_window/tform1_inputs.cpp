// The input panel's handlers: samples, dopant rows, impurity presets, the default parameter
// sets and Initialize; and where a loaded file's values go. What a row change touches is the
// data of input_panel_rules; the handlers only apply it.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <stdexcept>
#include <string>

#include "results/status_texts.h"
#include "ui/main_window/Kq.h"
#include "ui/main_window/input_panel_rules.h"
#include "ui/toolkit/qt_text.h"

QWidget* TForm1::control(std::string_view name) const {
    auto* const found = findChild<QWidget*>(quibrel::ui::qtText(name));
    if (found == nullptr) {
        throw std::invalid_argument("the window has no control " + std::string(name));
    }
    return found;
}

void TForm1::RadioButton1Click() {
    selectMaterial(quibrel::kSilicon);
}

void TForm1::RadioButton2Click() {
    selectMaterial(quibrel::kGermanium);
}

void TForm1::RadioButton3Click() {
    selectMaterial(quibrel::kGalliumArsenide);
}

void TForm1::applyRowChange(int row, const QCheckBox* box) {
    using quibrel::ui::RowAction;
    const auto apply = [this](const std::vector<quibrel::ui::RowEffect>& effects) {
        for (const quibrel::ui::RowEffect& effect : effects) {
            QWidget* const target = control(effect.control);
            auto* const edit = qobject_cast<QLineEdit*>(target);
            switch (effect.action) {
            case RowAction::EmptyText:
                edit->clear();
                break;
            case RowAction::ZeroText:
                edit->setText(QStringLiteral("0"));
                break;
            case RowAction::Editable:
                edit->setReadOnly(false);
                break;
            case RowAction::ReadOnly:
                edit->setReadOnly(true);
                break;
            case RowAction::Show:
                target->show();
                break;
            case RowAction::Hide:
                target->hide();
                break;
            }
        }
    };
    const quibrel::ui::RowChange change = quibrel::ui::dopantRowChange(row);
    apply(change.switchOn);
    if (!box->isChecked()) {
        apply(change.switchOff);
    }
}

void TForm1::CheckBox1Click() {
    applyRowChange(1, CheckBox1);
}

void TForm1::CheckBox2Click() {
    applyRowChange(2, CheckBox2);
}

void TForm1::CheckBox3Click() {
    applyRowChange(3, CheckBox3);
}

void TForm1::CheckBox4Click() {
    applyRowChange(4, CheckBox4);
}

void TForm1::applyImpurityPreset(const QComboBox* comboBox, QLineEdit* levelEdit) {
    const std::string name = comboBox->objectName().toStdString();
    if (const auto level =
            quibrel::ui::impurityLevel(name, comboBox->currentText().toStdString())) {
        levelEdit->setText(quibrel::ui::qtText(*level));
    }
}

void TForm1::ComboBox1Change() {
    applyImpurityPreset(ComboBox1, Edit1);
}

void TForm1::ComboBox3Change() {
    applyImpurityPreset(ComboBox3, Edit3);
}

void TForm1::applyDefaultSet(int number) {
    const quibrel::ui::DefaultParameterSet& set = quibrel::ui::defaultParameterSet(number);
    RadioButton1->setChecked(true);
    for (const std::string_view name : set.checkBoxes) {
        qobject_cast<QCheckBox*>(control(name))->setChecked(true);
    }
    // Text set by code: a combo box's preset handler does not run, the set writes the level.
    for (const auto& [name, text] : set.texts) {
        QWidget* const target = control(name);
        if (auto* const edit = qobject_cast<QLineEdit*>(target)) {
            edit->setText(quibrel::ui::qtText(text));
        } else {
            // The sets name "none" in the program's language, as the list does.
            qobject_cast<QComboBox*>(target)->setEditText(
                QCoreApplication::translate("TForm1", std::string(text).c_str()));
        }
    }
}

void TForm1::N3Click() {
    applyDefaultSet(1);
}

void TForm1::N4Click() {
    applyDefaultSet(2);
}

void TForm1::N5Click() {
    applyDefaultSet(3);
}

void TForm1::N6Click() {
    applyDefaultSet(4);
}

void TForm1::N12Click() {
    applyDefaultSet(1);
}

void TForm1::N21Click() {
    applyDefaultSet(2);
}

void TForm1::N31Click() {
    applyDefaultSet(3);
}

void TForm1::N41Click() {
    applyDefaultSet(4);
}

void TForm1::Button3Click() {
    RadioButton1->setChecked(true);
    Edit11->setText(QStringLiteral("10"));
    Edit12->setText(QStringLiteral("700"));
    Edit13->setText(QStringLiteral("1"));
    setStatusPanelText(0, quibrel::ui::translatedText(quibrel::kInitializedStatus));
    // Each box that changes runs its row handler, a hidden second row's too.
    for (QCheckBox* const box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        box->setChecked(false);
    }
}

void TForm1::setNumberText(int field, const std::string& text) {
    numberEdits().at(static_cast<std::size_t>(field))->setText(QString::fromStdString(text));
}

std::array<QLineEdit*, quibrel::kNumberFields> TForm1::numberEdits() const {
    return {Edit11, Edit12, Edit13, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
}

void TForm1::switchRowOn(int row) {
    const std::array<QCheckBox*, 4> boxes{CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    boxes.at(static_cast<std::size_t>(row - 1))->setChecked(true);
}

void TForm1::setMaterialCode(quibrel::MaterialCode code) {
    materialCode = code;
}

void TForm1::pickSample(quibrel::MaterialCode code) {
    const std::array<QRadioButton*, 3> samples{RadioButton1, RadioButton2, RadioButton3};
    samples.at(static_cast<std::size_t>(code - 1))->setChecked(true);
}
