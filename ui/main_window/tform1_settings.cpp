// The settings panel and the chart view switches.
#include <QChartView>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "results/status_texts.h"
#include "ui/main_window/Kq.h"
#include "ui/main_window/hinted_input_controls.h"
#include "ui/toolkit/hints.h"
#include "ui/toolkit/qt_text.h"

void TForm1::openSettings() {
    Panel1->show();
    setStatusPanelText(0, quibrel::ui::translatedText(quibrel::kSettingsOpenStatus));
    Panel2->show();
}

void TForm1::E1Click() {
    openSettings();
}

void TForm1::N9Click() {
    openSettings();
}

void TForm1::Button4Click() {
    Panel1->hide();
    setStatusPanelText(0, quibrel::ui::translatedText(quibrel::kSettingsAppliedStatus));
    Panel2->hide();
}

// Checking or unchecking alike: nothing switches the hints on again.
void TForm1::CheckBox5Click() {
    for (const std::string_view name : quibrel::ui::hintedInputControls()) {
        quibrel::ui::switchOffHint(*control(name));
    }
}

// Checking or unchecking alike: nothing locks the temperatures again.
void TForm1::CheckBox6Click() {
    for (QLineEdit* const edit : {Edit11, Edit12, Edit13}) {
        edit->setReadOnly(false);
    }
}

void TForm1::RadioButton4Click() {
    Chart3->show();
    Chart2->hide();
}

void TForm1::RadioButton5Click() {
    Chart2->show();
    Chart3->hide();
}

void TForm1::CheckBox7Click() {
    Chart5->show();
    Chart6->show();
    Chart8->hide();
    if (CheckBox7->isChecked()) {
        return;
    }
    Chart5->hide();
    Chart6->hide();
    Chart8->show();
}

void TForm1::CheckBox8Click() {
    Panel5->show();
    if (!CheckBox8->isChecked()) {
        Panel5->hide();
    }
}
