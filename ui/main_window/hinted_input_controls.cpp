#include "ui/main_window/hinted_input_controls.h"

namespace quibrel::ui {

const std::vector<std::string_view>& hintedInputControls() {
    static const std::vector<std::string_view> controls{
        "RadioButton1", "RadioButton2", "RadioButton3", "Edit11",    "Edit12",    "Edit13",
        "CheckBox1",    "CheckBox2",    "CheckBox3",    "CheckBox4", "ComboBox1", "ComboBox2",
        "ComboBox3",    "ComboBox4",    "Edit1",        "Edit2",     "Edit3",     "Edit4",
        "Edit5",        "Edit6",        "Edit7",        "Edit8",     "Chart1",    "Chart4",
        "Chart2",       "Chart3",       "Chart7",       "Chart8",    "Chart5",    "Chart6"};
    return controls;
}

} // namespace quibrel::ui
