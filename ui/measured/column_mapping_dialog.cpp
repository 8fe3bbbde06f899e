#include "ui/measured/column_mapping_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace quibrel::ui {

namespace {

constexpr ColumnRole kRoles[] = {
    ColumnRole::Unused,      ColumnRole::Temperature,  ColumnRole::Electrons, ColumnRole::Holes,
    ColumnRole::Resistivity, ColumnRole::Conductivity, ColumnRole::Hall};

QString roleName(ColumnRole role) {
    switch (role) {
    case ColumnRole::Unused:
        return QCoreApplication::translate("ColumnMappingDialog", "使わない");
    case ColumnRole::Temperature:
        return QCoreApplication::translate("ColumnMappingDialog", "温度 T");
    case ColumnRole::Electrons:
        return QCoreApplication::translate("ColumnMappingDialog", "電子濃度 n");
    case ColumnRole::Holes:
        return QCoreApplication::translate("ColumnMappingDialog", "正孔濃度 p");
    case ColumnRole::Resistivity:
        return QCoreApplication::translate("ColumnMappingDialog", "抵抗率 ρ");
    case ColumnRole::Conductivity:
        return QCoreApplication::translate("ColumnMappingDialog", "導電率 σ");
    case ColumnRole::Hall:
        break;
    }
    return QCoreApplication::translate("ColumnMappingDialog", "ホール係数 R_H");
}

QString unitName(ColumnUnit unit) {
    switch (unit) {
    case ColumnUnit::Kelvin:
        return QStringLiteral("K");
    case ColumnUnit::Celsius:
        return QStringLiteral("°C");
    case ColumnUnit::PerCm3:
        return QStringLiteral("cm⁻³");
    case ColumnUnit::PerM3:
        return QStringLiteral("m⁻³");
    case ColumnUnit::OhmCm:
        return QStringLiteral("Ω·cm");
    case ColumnUnit::OhmM:
        return QStringLiteral("Ω·m");
    case ColumnUnit::SiemensPerCm:
        return QStringLiteral("S/cm");
    case ColumnUnit::SiemensPerM:
        return QStringLiteral("S/m");
    case ColumnUnit::Cm3PerCoulomb:
        return QStringLiteral("cm³/C");
    case ColumnUnit::M3PerCoulomb:
        return QStringLiteral("m³/C");
    case ColumnUnit::None:
        break;
    }
    return QString();
}

QSettings measuredColumnSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quibrel"),
                     QStringLiteral("quibrel"));
}

QString settingsKey(const std::string& name) {
    // Slashes would nest groups in the settings: keep the name as one key.
    return QStringLiteral("MeasuredColumns/") +
           QString::fromUtf8(QByteArray::fromStdString(name).toPercentEncoding());
}

} // namespace

ColumnMappingDialog::ColumnMappingDialog(const MeasuredHeader& header,
                                         const std::vector<ColumnMapping>& start, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("ColumnMappingDialog"));
    setWindowTitle(QCoreApplication::translate("ColumnMappingDialog", "測定データの列"));
    auto* const layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("ColumnMappingDialog", "各列の量と単位を選んでください。"),
        this));
    auto* const grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(new QLabel(QCoreApplication::translate("ColumnMappingDialog", "列"), this), 0,
                    0);
    grid->addWidget(new QLabel(QCoreApplication::translate("ColumnMappingDialog", "量"), this), 0,
                    1);
    grid->addWidget(new QLabel(QCoreApplication::translate("ColumnMappingDialog", "単位"), this), 0,
                    2);
    for (std::size_t i = 0; i < header.names.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(new QLabel(QString::fromStdString(header.names[i]), this), row, 0);
        auto* const role = new QComboBox(this);
        role->setObjectName(QStringLiteral("RoleCombo%1").arg(i));
        for (const ColumnRole r : kRoles) {
            role->addItem(roleName(r), static_cast<int>(r));
        }
        auto* const unit = new QComboBox(this);
        unit->setObjectName(QStringLiteral("UnitCombo%1").arg(i));
        grid->addWidget(role, row, 1);
        grid->addWidget(unit, row, 2);
        roles_.push_back(role);
        units_.push_back(unit);
        connect(role, &QComboBox::currentIndexChanged, this,
                [this, i] { fillUnits(i, ColumnUnit::None); });
        setMapping(i, i < start.size() ? start[i] : ColumnMapping{});
    }
    auto* const buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ColumnMappingDialog::fillUnits(std::size_t column, ColumnUnit chosen) {
    QComboBox* const unit = units_[column];
    const auto role = static_cast<ColumnRole>(roles_[column]->currentData().toInt());
    const QSignalBlocker quiet(unit);
    unit->clear();
    for (const ColumnUnit u : unitsOf(role)) {
        unit->addItem(unitName(u), static_cast<int>(u));
    }
    const int index = unit->findData(static_cast<int>(chosen));
    unit->setCurrentIndex(index >= 0 ? index : 0);
    unit->setEnabled(unit->count() > 0);
}

void ColumnMappingDialog::setMapping(std::size_t column, ColumnMapping mapping) {
    {
        const QSignalBlocker quiet(roles_[column]);
        roles_[column]->setCurrentIndex(roles_[column]->findData(static_cast<int>(mapping.role)));
    }
    fillUnits(column, mapping.unit);
}

std::vector<ColumnMapping> ColumnMappingDialog::mapping() const {
    std::vector<ColumnMapping> result;
    for (std::size_t i = 0; i < roles_.size(); ++i) {
        const auto role = static_cast<ColumnRole>(roles_[i]->currentData().toInt());
        const auto unit = units_[i]->count() > 0
                              ? static_cast<ColumnUnit>(units_[i]->currentData().toInt())
                              : ColumnUnit::None;
        result.push_back({role, unit});
    }
    return result;
}

std::vector<ColumnMapping> startingMapping(const MeasuredHeader& header) {
    QSettings settings = measuredColumnSettings();
    std::vector<ColumnMapping> mapping;
    for (const std::string& name : header.names) {
        const QStringList remembered = settings.value(settingsKey(name)).toStringList();
        if (remembered.size() == 2) {
            mapping.push_back({static_cast<ColumnRole>(remembered[0].toInt()),
                               static_cast<ColumnUnit>(remembered[1].toInt())});
        } else {
            mapping.push_back(guessedMapping(name));
        }
    }
    return mapping;
}

void rememberMapping(const MeasuredHeader& header, const std::vector<ColumnMapping>& mapping) {
    QSettings settings = measuredColumnSettings();
    for (std::size_t i = 0; i < header.names.size() && i < mapping.size(); ++i) {
        settings.setValue(settingsKey(header.names[i]),
                          QStringList{QString::number(static_cast<int>(mapping[i].role)),
                                      QString::number(static_cast<int>(mapping[i].unit))});
    }
}

std::optional<std::vector<ColumnMapping>> askColumnMapping(QWidget* owner,
                                                           const MeasuredHeader& header) {
    ColumnMappingDialog dialog(header, startingMapping(header), owner);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const std::vector<ColumnMapping> mapping = dialog.mapping();
    rememberMapping(header, mapping);
    return mapping;
}

} // namespace quibrel::ui
