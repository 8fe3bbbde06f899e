// The small dialog that asks what each column of a measured table holds and in which unit,
// for headers other than the sweep tool's. The answer is remembered for the next file.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "files/measured_table.h"

class QComboBox;

namespace quibrel::ui {

class ColumnMappingDialog final : public QDialog {
    Q_OBJECT
  public:
    // One row per column of `header` (objectNames RoleCombo<i>, UnitCombo<i>), starting from
    // `start` (one mapping per column).
    ColumnMappingDialog(const MeasuredHeader& header, const std::vector<ColumnMapping>& start,
                        QWidget* owner);

    // What the combo boxes say now.
    std::vector<ColumnMapping> mapping() const;
    void setMapping(std::size_t column, ColumnMapping mapping);

  private:
    void fillUnits(std::size_t column, ColumnUnit chosen);

    std::vector<QComboBox*> roles_;
    std::vector<QComboBox*> units_;
};

// The mapping to start the dialog from: the one remembered for a column of the same name, else
// a guess from the name.
std::vector<ColumnMapping> startingMapping(const MeasuredHeader& header);
// Remembers each column's mapping by its name (the user's settings).
void rememberMapping(const MeasuredHeader& header, const std::vector<ColumnMapping>& mapping);

// Shows the dialog modally; nothing when cancelled. An accepted mapping is remembered.
std::optional<std::vector<ColumnMapping>> askColumnMapping(QWidget* owner,
                                                           const MeasuredHeader& header);

} // namespace quibrel::ui
