#include "commands/input_panel/panel_rules.h"

#include <array>
#include <stdexcept>

#include "files/text_catalogue.h"

namespace quibrel {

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

} // namespace

RowChange dopantRowChange(int row) {
    if (row < 1 || row > 4) {
        return {};
    }
    const RowControls& controls = kRows[static_cast<std::size_t>(row - 1)];
    return row % 2 == 1 ? firstRowChange(controls) : secondRowChange(controls);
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

std::optional<int> numberFieldOf(std::string_view control) {
    static constexpr std::array<std::string_view, 11> kEdits{"Edit11", "Edit12", "Edit13", "Edit1",
                                                             "Edit2",  "Edit3",  "Edit4",  "Edit5",
                                                             "Edit6",  "Edit7",  "Edit8"};
    for (std::size_t field = 0; field < kEdits.size(); ++field) {
        if (kEdits[field] == control) {
            return static_cast<int>(field);
        }
    }
    return std::nullopt;
}

std::optional<int> dopantRowOf(std::string_view checkBox) {
    static constexpr std::array<std::string_view, 4> kBoxes{"CheckBox1", "CheckBox2", "CheckBox3",
                                                            "CheckBox4"};
    for (std::size_t row = 0; row < kBoxes.size(); ++row) {
        if (kBoxes[row] == checkBox) {
            return static_cast<int>(row) + 1;
        }
    }
    return std::nullopt;
}

} // namespace quibrel
