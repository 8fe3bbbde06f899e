// What the input panel's controls do to one another, as data every front end applies and a
// test can read without any widget: the dopant rows' switches and the four default parameter
// sets. Controls are named by the window's design names; the page maps them to its own.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quibrel {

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

// A default parameter set: the rows it switches on (in this order) and the texts it then
// writes (in this order), edits and combo boxes alike. Controls it does not name keep theirs.
struct DefaultParameterSet {
    std::vector<std::string_view> checkBoxes;
    std::vector<std::pair<std::string_view, std::string_view>> texts;
};

// Sets 1 to 4; any other number throws std::out_of_range.
const DefaultParameterSet& defaultParameterSet(int number);

// The number field (0 to 10, as InputTarget::setNumberText numbers them) the edit of design name
// `control` shows; empty for any other name.
std::optional<int> numberFieldOf(std::string_view control);

// The dopant row (1 to 4) the check box of design name `checkBox` switches; empty for any other
// name.
std::optional<int> dopantRowOf(std::string_view checkBox);

} // namespace quibrel
