#include "ui/main_window/input_panel_rules.h"

#include <array>
#include <stdexcept>

#include "files/text_catalogue.h"

namespace quibrel::ui {

namespace {

using enum RowAction;

// The controls of one dopant row, and for a first row those of the second row it governs.
struct RowControls {
    std::string_view level;
    std::string_view density;
    std::string_view comboBox;
    // First rows only: the governed row's check box, its captions with their white twins,
    // and its edits.
    std::string_view secondCheckBox;
    std::string_view checkTwin;
    std::string_view levelCaption;
    std::string_view levelTwin;
    std::string_view densityCaption;
    std::string_view densityTwin;
    std::string_view secondLevel;
    std::string_view secondDensity;
};

const std::array<RowControls, 4> kRows{{
    {"Edit1", "Edit5", "ComboBox1", "CheckBox2", "Label27", "Label24", "Label29", "Label20",
     "Label30", "Edit2", "Edit6"},
    {"Edit2", "Edit6", "ComboBox2", {}, {}, {}, {}, {}, {}, {}, {}},
    {"Edit3", "Edit7", "ComboBox3", "CheckBox4", "Label28", "Label26", "Label31", "Label22",
     "Label32", "Edit4", "Edit8"},
    {"Edit4", "Edit8", "ComboBox4", {}, {}, {}, {}, {}, {}, {}, {}},
}};

RowChange firstRowChange(const RowControls& r) {
    return {{{EmptyText, r.level},
             {EmptyText, r.density},
             {Editable, r.level},
             {Editable, r.density},
             {Show, r.secondCheckBox},
             {Hide, r.checkTwin},
             {Show, r.levelCaption},
             {Show, r.densityCaption},
             {Hide, r.levelTwin},
             {Hide, r.densityTwin},
             {Show, r.comboBox}},
            {{ZeroText, r.level},
             {ZeroText, r.density},
             {ReadOnly, r.level},
             {ReadOnly, r.density},
             {Hide, r.secondCheckBox},
             {Show, r.checkTwin},
             {Hide, r.levelCaption},
             {Hide, r.densityCaption},
             {Show, r.levelTwin},
             {Show, r.densityTwin},
             {ZeroText, r.secondLevel},
             {ZeroText, r.secondDensity},
             {Hide, r.comboBox}}};
}

RowChange secondRowChange(const RowControls& r) {
    return {{{EmptyText, r.level},
             {EmptyText, r.density},
             {Editable, r.level},
             {Editable, r.density},
             {Show, r.comboBox}},
            {{ZeroText, r.level},
             {ZeroText, r.density},
             {ReadOnly, r.level},
             {ReadOnly, r.density},
             {Hide, r.comboBox}}};
}

struct Preset {
    std::string_view comboBox;
    std::string_view impurity;
    std::string_view level;
};

// Ionisation energies in meV; "In" is sixteen, not a hundred and sixty.
constexpr std::array<Preset, 8> kPresets{{
    {"ComboBox1", "Li", "33"},
    {"ComboBox1", "Sb", "39"},
    {"ComboBox1", "P", "45"},
    {"ComboBox1", "As", "54"},
    {"ComboBox3", "Ga", "72"},
    {"ComboBox3", "Al", "67"},
    {"ComboBox3", "B", "45"},
    {"ComboBox3", "In", "16"},
}};

} // namespace

RowChange dopantRowChange(int row) {
    if (row < 1 || row > 4) {
        return {};
    }
    const RowControls& controls = kRows[static_cast<std::size_t>(row - 1)];
    return row % 2 == 1 ? firstRowChange(controls) : secondRowChange(controls);
}

std::optional<std::string_view> impurityLevel(std::string_view comboBox, std::string_view text) {
    for (const Preset& preset : kPresets) {
        if (preset.comboBox == comboBox && preset.impurity == text) {
            return preset.level;
        }
    }
    return std::nullopt;
}

const DefaultParameterSet& defaultParameterSet(int number) {
    static const std::array<DefaultParameterSet, 4> sets{{
        {{"CheckBox1"}, {{"Edit1", "39"}, {"Edit5", "1e16"}, {"ComboBox1", "Sb"}}},
        {{"CheckBox1", "CheckBox3"},
         {{"Edit1", "39"},
          {"Edit5", "1e16"},
          {"Edit3", "45"},
          {"Edit7", "1e15"},
          {"ComboBox1", "Sb"},
          {"ComboBox3", "B"}}},
        {{"CheckBox1", "CheckBox3"},
         {{"Edit1", "39"},
          {"Edit5", "1e15"},
          {"Edit3", "45"},
          {"Edit7", "1e16"},
          {"ComboBox1", "Sb"},
          {"ComboBox3", "B"}}},
        {{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"},
         {{"Edit1", "39"},
          {"Edit5", "2e15"},
          {"Edit2", "100"},
          {"Edit6", "2e15"},
          {"Edit3", "45"},
          {"Edit7", "1e15"},
          {"Edit4", "100"},
          {"Edit8", "1e15"},
          {"ComboBox1", "Sb"},
          {"ComboBox2", QT_TRANSLATE_NOOP("TForm1", "指定なし")},
          {"ComboBox3", "B"},
          {"ComboBox4", QT_TRANSLATE_NOOP("TForm1", "指定なし")}}},
    }};
    return sets.at(static_cast<std::size_t>(number - 1));
}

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
