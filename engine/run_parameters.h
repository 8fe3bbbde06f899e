// The twelve inputs of one run, as the user entered them, each in the unit its comment names.
#pragma once

#include "material.h"

namespace quibrel {

// Field order is the order of the parameter record and file.
struct RunParameters {
    double tStart = 0;                // first temperature [K]
    double tEnd = 0;                  // last temperature, inclusive [K]
    double tStep = 0;                 // step [K]
    double dEd1 = 0;                  // Ec - ED1 [meV]
    double dEd2 = 0;                  // Ec - ED2 [meV]
    double dEa1 = 0;                  // EA1 - Ev [meV]
    double dEa2 = 0;                  // EA2 - Ev [meV]
    double nd1 = 0;                   // ND1 [cm^-3]
    double nd2 = 0;                   // ND2 [cm^-3]
    double na1 = 0;                   // NA1 [cm^-3]
    double na2 = 0;                   // NA2 [cm^-3]
    MaterialCode material = kSilicon; // as entered or read, even outside 1 to 3 (no unit)
};

} // namespace quibrel
