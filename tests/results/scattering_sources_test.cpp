// Every parameter a scattering mechanism reads is one whose source the program can show, for
// every built-in crystal and constant set.
#include <gtest/gtest.h>

#include "engine/built_in_crystals.h"
#include "results/crystal_sources.h"
#include "transport/scattering_mechanisms.h"

namespace quibrel {
namespace {

TEST(ScatteringSources, EveryParameterOfEveryMechanismHasItsSource) {
    for (const BuiltInConstantSet& crystal : builtInConstantSets()) {
        for (const ScatteringMechanismEntry& entry : kScatteringMechanisms) {
            EXPECT_FALSE(entry.parameters.empty()) << entry.key;
            for (const ScatteringParameter& parameter : entry.parameters) {
                for (const CarrierKind kind : {CarrierKind::Electrons, CarrierKind::Holes}) {
                    EXPECT_NE(crystalSource(crystal.crystal->name, crystal.constants->set,
                                            keyFor(parameter, kind)),
                              "")
                        << crystal.crystal->name << ", " << entry.key << ", key "
                        << keyIndex(keyFor(parameter, kind));
                }
            }
        }
    }
}

} // namespace
} // namespace quibrel
