// The checks that decide whether a run may sweep, and the message each refusal shows.
#pragma once

#include <string_view>

#include "dopants.h"
#include "run_parameters.h"

namespace quibrel {

enum class RunCheck {
    Passed,
    NoDopant,
    NegativeStart,
    NegativeEnd,
    EndBeforeStart,
    StartTooLow,
    EndTooHigh,
    StepTooSmall,
    Intrinsic,
};

enum class MessageIcon { Error, Warning, Information };

// What a refusal shows: a modal box with an OK button.
struct RunCheckMessage {
    std::string_view text;    // UTF-8
    std::string_view caption; // UTF-8, begins with one ASCII space
    MessageIcon icon;
};

// The temperature tests, in order; the first that fails, else Passed. Written as negated
// comparisons so that NaN fails them too. Dopants are not looked at.
RunCheck checkRunParameters(const RunParameters& parameters);

// True when NA1 and ND1 are equal in m^-3 (both 0 included); the second rows play no part.
bool isIntrinsicCase(const RunParameters& parameters);

// The message of a refusal; Passed has none and throws std::invalid_argument.
RunCheckMessage runCheckMessage(RunCheck check);

// Levels meV -> J, densities cm^-3 -> m^-3. A density whose m^-3 value overflows the double
// range throws std::overflow_error with a user-facing (Japanese) message.
DopantSet toDopantSet(const RunParameters& parameters);

} // namespace quibrel
