// The input panel's handlers: samples, dopant rows, impurity presets, the default parameter
// sets and Initialize; and where a loaded file's values go. What a row change touches is the
// data of the input panel's model (commands/input_panel); the handlers only apply it.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <stdexcept>
#include <string>

#include "commands/input_panel/impurity_presets.h"
#include "commands/input_panel/panel_rules.h"
#include "results/status_texts.h"
#include "ui/main_window/Kq.h"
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
    using quibrel::RowAction;
    panel_.setRowOn(row, box->isChecked());
    // The texts are the model's; the window adds what the rows look like.
    const auto apply = [this](const std::vector<quibrel::RowEffect>& effects) {
        for (const quibrel::RowEffect& effect : effects) {
            QWidget* const target = control(effect.control);
            switch (effect.action) {
            case RowAction::EmptyText:
            case RowAction::ZeroText:
                break;
            case RowAction::Editable:
                qobject_cast<QLineEdit*>(target)->setReadOnly(false);
                break;
            case RowAction::ReadOnly:
                qobject_cast<QLineEdit*>(target)->setReadOnly(true);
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
    const quibrel::RowChange change = quibrel::dopantRowChange(row);
    apply(change.switchOn);
    if (!box->isChecked()) {
        apply(change.switchOff);
    }
    showPanelTexts();
}

void TForm1::showPanelTexts() {
    const auto edits = numberEdits();
    for (std::size_t field = 0; field < edits.size(); ++field) {
        const QString text = QString::fromStdString(panel_.text(static_cast<int>(field)));
        if (edits[field]->text() != text) {
            edits[field]->setText(text);
        }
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

void TForm1::applyImpurityPreset(int row, const QComboBox* comboBox) {
    if (panel_.pickImpurity(row, comboBox->currentText().toStdString())) {
        showPanelTexts();
    }
}

void TForm1::ComboBox1Change() {
    applyImpurityPreset(1, ComboBox1);
}

void TForm1::ComboBox3Change() {
    applyImpurityPreset(3, ComboBox3);
}

void TForm1::applyDefaultSet(int number) {
    const quibrel::DefaultParameterSet& set = quibrel::defaultParameterSet(number);
    pickSample(quibrel::kSilicon);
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
    pickSample(quibrel::kSilicon);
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
    panel_.setNumberText(field, text);
    showPanelTexts();
}

std::array<QLineEdit*, quibrel::kNumberFields> TForm1::numberEdits() const {
    return {Edit11, Edit12, Edit13, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
}

void TForm1::switchRowOn(int row) {
    const std::array<QCheckBox*, 4> boxes{CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    boxes.at(static_cast<std::size_t>(row - 1))->setChecked(true);
}

void TForm1::setMaterialCode(quibrel::MaterialCode code) {
    panel_.setMaterialCode(code);
}

void TForm1::pickSample(quibrel::MaterialCode code) {
    if (panel_.material().sampleTicked() != code) {
        selectMaterial(code);
    }
}
