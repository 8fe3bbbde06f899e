// The inputs of a run held as plain values, starting as the window starts: Si, 10 K to 700 K
// by 1 K, every dopant row off at "0". The batch tool loads files into it.
#pragma once

#include "commands/load_command.h"
#include "commands/run_command.h"

namespace quibrel {

class InputValues final : public InputTarget {
  public:
    InputValues();

    void setNumberText(int field, const std::string& text) override;
    void switchRowOn(int row) override;
    void setMaterialCode(MaterialCode code) override;
    void pickSample(MaterialCode code) override;
    void setOptions(const ParameterFileOptions& options) override;
    // The statistics a run computes with, whatever a file said.
    void setStatistics(Statistics statistics);
    // The crystal and constants a run computes with (see materialConstantsOf), whatever a file
    // said; a choice without constants for the code on show (no crystal named, a code other
    // than 1 to 3) changes nothing.
    void setChoice(const MaterialChoice& choice);
    // Whether undoped or exactly compensated runs sweep.
    void setIntrinsicRuns(IntrinsicRuns intrinsic);

    // What a run reads from these inputs.
    const RunInputs& runInputs() const { return inputs_; }
    bool rowOn(int row) const {
        return row >= 1 && row <= 4 && rowsOn_[static_cast<std::size_t>(row - 1)];
    }

  private:
    RunInputs inputs_;
    std::array<bool, 4> rowsOn_{};
};

} // namespace quibrel
