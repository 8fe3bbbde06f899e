// What the input panel's controls do to one another, as data the window applies and a test
// can read without any widget: the dopant rows' switches, the impurity presets and the four
// default parameter sets. Controls are named by their design names.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quibrel::ui {

enum class RowAction {
    EmptyText, // the edit's text becomes ""
    ZeroText,  // the edit's text becomes "0"
    Editable,
    ReadOnly,
    Show,
    Hide,
};

struct RowEffect {
    RowAction action;
    std::string_view control;
};

// A dopant row's check box changed: `switchOn` always runs, in order; `switchOff` follows
// only when the box is now unchecked. A first row (1: donor, 3: acceptor) also brings up or
// hides its second row's check box behind the white twins of its captions, and zeroes the
// second row's edits when switched off; it leaves that row's check state, read-only state and
// combo box alone.
struct RowChange {
    std::vector<RowEffect> switchOn;
    std::vector<RowEffect> switchOff;
};

// Rows 1 to 4: first donor, second donor, first acceptor, second acceptor. Any other row has
// no effects.
RowChange dopantRowChange(int row);

// The ionisation energy [meV, as the level edit shows it] of an impurity picked or typed in a
// first row's combo box ("ComboBox1" or "ComboBox3"); compared exactly and case-sensitively.
// Any other text or combo box writes nothing.
std::optional<std::string_view> impurityLevel(std::string_view comboBox, std::string_view text);

// A default parameter set: the rows it switches on (in this order) and the texts it then
// writes (in this order), edits and combo boxes alike. Controls it does not name keep theirs.
struct DefaultParameterSet {
    std::vector<std::string_view> checkBoxes;
    std::vector<std::pair<std::string_view, std::string_view>> texts;
};

// Sets 1 to 4; any other number throws std::out_of_range.
const DefaultParameterSet& defaultParameterSet(int number);

// The 30 controls whose hints the settings panel can switch off, in the order it does so.
const std::vector<std::string_view>& hintedInputControls();

} // namespace quibrel::ui
