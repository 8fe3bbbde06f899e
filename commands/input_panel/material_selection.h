// The crystal the input panel computes with: the material code a run records, the constants it
// computes with, the choice beyond the designed sample and which sample button is ticked. The
// window's sample buttons and material window, a loaded file, the batch tool's --crystal and
// the page's crystal list all change it here.
#pragma once

#include "engine/material.h"
#include "engine/material_choice.h"

namespace quibrel {

class MaterialSelection {
  public:
    // As every front end starts: Si, designed constants, its sample button ticked.
    MaterialSelection();

    MaterialCode code() const { return code_; }
    const MaterialConstants& constants() const { return constants_; }
    const MaterialChoice& choice() const { return choice_; }
    // The sample button ticked (1 to 3), 0 when none is (a crystal beyond the designed three).
    MaterialCode sampleTicked() const { return sample_; }

    // A sample button clicked: crystal `code` (1 to 3) in the constant set chosen (designed
    // unless the material window chose literature for a designed crystal), overrides dropped.
    // Any other code throws std::invalid_argument and changes nothing.
    void selectSample(MaterialCode code);
    // A sample button ticked by a loaded file: as selectSample when it was not ticked already,
    // else nothing.
    void tickSample(MaterialCode code);
    // The code a loaded file records, the constants left as they are.
    void setCode(MaterialCode code) { code_ = code; }
    // `choice` made current for code `code` (1 to 3 for a designed crystal, whose button then
    // is ticked; otherwise no button is). A choice without constants changes nothing and gives
    // false.
    bool choose(MaterialCode code, const MaterialChoice& choice);
    // A loaded file's choice: as choose on the current code, except that a file naming nothing
    // beyond the design keeps the constants on show when its code has no designed crystal.
    // True when the crystal changed hands (see choose).
    bool chooseFromFile(const MaterialChoice& choice);
    // A built-in crystal picked by name with set `set` (as the material window does): a
    // designed crystal by its code and set, one beyond them by its name, code 0. False, and
    // nothing changed, for a name no built-in crystal has.
    bool chooseBuiltIn(std::string_view name, ConstantSet set);

    // The name of the built-in crystal on show ("Si", "4H-SiC"); the choice's own name for a
    // crystal of the user's own; empty for a code without a crystal (0, 7).
    std::string_view crystalName() const;

  private:
    MaterialCode code_ = kSilicon;
    MaterialConstants constants_{};
    MaterialChoice choice_{};
    MaterialCode sample_ = kSilicon;
};

} // namespace quibrel
