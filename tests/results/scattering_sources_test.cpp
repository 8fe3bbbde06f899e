// Every parameter a scattering mechanism reads is one whose source the program can show, for
// every built-in crystal and constant set.
#include <gtest/gtest.h>

#include "engine/crystal_table.h"
#include "results/crystal_sources.h"
#include "transport/scattering_mechanisms.h"

namespace quibrel {
namespace {

TEST(ScatteringSources, EveryParameterOfEveryMechanismHasItsSource) {
    for (const BuiltInCrystal& crystal : builtInCrystals()) {
        for (const ScatteringMechanismEntry& entry : kScatteringMechanisms) {
            EXPECT_FALSE(entry.parameters.empty()) << entry.key;
            for (const ScatteringParameter& parameter : entry.parameters) {
                for (const CarrierKind kind : {CarrierKind::Electrons, CarrierKind::Holes}) {
                    EXPECT_NE(crystalSource(crystal.name, crystal.set, keyFor(parameter, kind)), "")
                        << crystal.name << ", " << entry.key << ", key "
                        << keyIndex(keyFor(parameter, kind));
                }
            }
        }
    }
}

} // namespace
} // namespace quibrel
