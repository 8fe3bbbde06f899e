// The formula sheet: the five formulas the computation uses, typeset.
#pragma once

class QWidget;

namespace quibrel::ui {

// Builds `Panel3` with its captions and formula pictures as a child of `tabSheet`, placed as
// designed. Nothing on it ever changes.
QWidget* buildFormulaSheet(QWidget* tabSheet);

} // namespace quibrel::ui
