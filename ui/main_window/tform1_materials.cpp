// The crystal and constant set runs compute with beyond the designed sample: the material
// window, the impurity presets of the host, the valence valley factor on the formula sheet.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>

#include "engine/built_in_crystals.h"
#include "engine/material_resolution.h"
#include "ui/formula/formula_sheet.h"
#include "ui/main_window/Kq.h"
#include "ui/materials/material_window.h"
#include "ui/toolkit/qt_text.h"

namespace {

QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) {
        items << box.itemText(i);
    }
    return items;
}

// Replaces the items without running the box's change handler (it runs on picks and typing
// only), keeping the text the box shows.
void replaceItems(QComboBox& box, const QStringList& items) {
    const QString shown = box.currentText();
    box.clear();
    box.addItems(items);
    box.setCurrentText(shown);
}

// The impurity presets of the host: empty lists for a crystal of the user's own.
struct HostPresets {
    std::span<const quibrel::ImpurityPreset> donors;
    std::span<const quibrel::ImpurityPreset> acceptors;
};

// The presets `choice` on `code` takes; empty for the designed choice (the designed presets).
std::optional<HostPresets> presetsOfHost(quibrel::MaterialCode code,
                                         const quibrel::MaterialChoice& choice) {
    if (quibrel::isDesignedChoice(choice)) {
        return std::nullopt;
    }
    const quibrel::CrystalRecord* crystal = choice.crystal.empty()
                                                ? quibrel::designedCrystal(code)
                                                : quibrel::findBuiltInCrystal(choice.crystal);
    if (crystal == nullptr) {
        return HostPresets{};
    }
    return HostPresets{crystal->donors, crystal->acceptors};
}

} // namespace

std::filesystem::path TForm1::ownCrystalFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(data.toStdString()) / "quibrel" / "crystals";
}

quibrel::ui::MaterialWindow* TForm1::materialWindow() {
    if (materialWindow_ == nullptr) {
        materialWindow_ = new quibrel::ui::MaterialWindow(
            this, dialogs_, [] { return ownCrystalFolder(); },
            [this](quibrel::MaterialCode code, const quibrel::MaterialChoice& choice) {
                chooseMaterial(code, choice);
            });
    }
    return materialWindow_;
}

void TForm1::openMaterialWindow() {
    quibrel::ui::MaterialWindow* const window = materialWindow();
    window->showChoice(materialCode, materialChoice);
    window->show();
    window->raise();
}

void TForm1::chooseMaterial(quibrel::MaterialCode code, const quibrel::MaterialChoice& choice) {
    const std::optional<quibrel::MaterialConstants> constants =
        quibrel::materialConstantsOf(code, choice);
    if (!constants) {
        return;
    }
    QRadioButton* const samples[] = {RadioButton1, RadioButton2, RadioButton3};
    if (choice.crystal.empty() && quibrel::isKnownMaterial(code)) {
        QRadioButton* const sample = samples[code - 1];
        if (!sample->isChecked()) {
            materialChoice.set = choice.set;
            sample->setChecked(true); // its handler selects the crystal in the chosen set
        }
    } else {
        for (QRadioButton* const sample : samples) {
            sample->setAutoExclusive(false);
            sample->setChecked(false);
            sample->setAutoExclusive(true);
        }
    }
    materialCode = code;
    material = *constants;
    materialChoice = choice;
    applyHostPresets();
}

void TForm1::applyHostPresets() {
    if (ComboBox1 == nullptr || ComboBox3 == nullptr) {
        return;
    }
    if (designedDonorItems_.isEmpty()) {
        designedDonorItems_ = itemsOf(*ComboBox1);
        designedAcceptorItems_ = itemsOf(*ComboBox3);
    }
    if (Panel3 != nullptr) {
        Panel3->setOwnValenceValleys(material.valenceValleyCount != material.valleyCount);
    }
    const std::optional<HostPresets> presets = presetsOfHost(materialCode, materialChoice);
    if (!presets) {
        if (itemsOf(*ComboBox1) != designedDonorItems_) {
            replaceItems(*ComboBox1, designedDonorItems_);
            replaceItems(*ComboBox3, designedAcceptorItems_);
        }
        return;
    }
    const auto items = [](std::span<const quibrel::ImpurityPreset> list) {
        QStringList names{QString()};
        for (const quibrel::ImpurityPreset& preset : list) {
            names << quibrel::ui::qtText(preset.impurity);
        }
        return names;
    };
    replaceItems(*ComboBox1, items(presets->donors));
    replaceItems(*ComboBox3, items(presets->acceptors));
}

bool TForm1::applyHostPreset(const QComboBox* comboBox, QLineEdit* levelEdit) {
    const std::optional<HostPresets> presets = presetsOfHost(materialCode, materialChoice);
    if (!presets) {
        return false;
    }
    const auto list = comboBox == ComboBox1 ? presets->donors : presets->acceptors;
    const std::string picked = comboBox->currentText().toStdString();
    for (const quibrel::ImpurityPreset& preset : list) {
        if (preset.impurity == picked) {
            levelEdit->setText(quibrel::ui::qtText(preset.level));
        }
    }
    return true;
}
