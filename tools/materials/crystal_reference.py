#!/usr/bin/env python3
"""Independent figures for the built-in crystals (tests/engine/built_in_crystals_test.cpp).

Computed with mpmath at 40 digits straight from the published numbers, not from the program:
- Eg(300 K) of each crystal beyond the three from its source's Varshni law, beside the 300 K
  gap the sources quote;
- the intrinsic density ni = sqrt(Nc Nv) exp(-Eg / 2kT) in cm^-3, with the model's k, h and
  6.28 (tools/model_constants.py) and the literature constants, for the cases the tests run;
- Si's ni at 300 K with the literature constants, to set beside the measured 9.7e9 to 1.0e10.
Run: python3 tools/materials/crystal_reference.py

The inputs below are the published numbers as written here; --check QUIBREL_SWEEP compares
them with the crystal records the program carries (`quibrel-sweep --materials`), without
mpmath, and fails on any difference (the test crystal-reference.inputs-are-the-records).
"""
import json
import os
import subprocess
import sys

# The keys of the seven inputs in `quibrel-sweep --materials`, in the order of CRYSTALS' tuples.
INPUT_KEYS = ("m_n", "m_p", "valleys_c", "valleys_v", "eg0_eV", "alpha_eV_per_K", "beta_K")

# "NAME" or "NAME SET": (m_n per valley, m_p, valleys_c, valleys_v, Eg0 [eV], alpha [eV/K], beta [K]),
# the published values as the crystal table cites them.
CRYSTALS = {
    "Si literature": ("0.33", "0.81", 6, 1, "1.17", "4.73e-4", "636"),
    "GaAs literature": ("0.067", "0.52", 1, 1, "1.519", "5.405e-4", "204"),
    "4H-SiC": ("0.37", "1.0", 3, 1, "3.265", "6.5e-4", "1300"),
    "GaN": ("0.20", "1.5", 1, 1, "3.510", "9.09e-4", "830"),
    "InP": ("0.0795", "0.62", 1, 1, "1.4236", "3.63e-4", "162"),
    "InAs": ("0.026", "0.41", 1, 1, "0.417", "2.76e-4", "93"),
}
QUOTED_300K = {"4H-SiC": "3.23", "GaN": "3.44", "InP": "1.344", "InAs": "0.354"}


def differences(materials):
    """Each input of CRYSTALS that differs from the program's record, as a line of text."""
    records = {(c["name"], c["constants"]): c["values"] for c in materials["crystals"]}
    found = []
    for label, inputs in CRYSTALS.items():
        name, _, constant_set = label.partition(" ")
        values = records.get((name, constant_set or "literature"))
        if values is None:
            found.append(f"{label}: no such crystal in the program")
            continue
        for key, written in zip(INPUT_KEYS, inputs):
            program = values[key]["value"]
            if float(written) != float(program):
                found.append(f"{label} {key}: here {written}, in the program {program}")
    return found


def check(quibrel_sweep):
    materials = json.loads(subprocess.run([quibrel_sweep, "--materials"], check=True,
                                          capture_output=True, text=True).stdout)
    found = differences(materials)
    for line in found:
        print(line)
    print(f"{len(CRYSTALS) * len(INPUT_KEYS) - len(found)} inputs as in the program, "
          f"{len(found)} not")
    return 1 if found else 0


def gap_ev(c, t):
    eg0, alpha, beta = (mp.mpf(v) for v in c[4:7])
    return eg0 - alpha * t * t / (t + beta)


def band_density_cm3(mass, valleys, t):
    x = TWO_PI * mp.mpf(mass) * M0 * K * t / (H * H)
    return 2 * valleys * x ** mp.mpf(1.5) * mp.mpf("1e-6")


def intrinsic_cm3(c, t):
    t = mp.mpf(t)
    nc = band_density_cm3(c[0], c[2], t)
    nv = band_density_cm3(c[1], c[3], t)
    eg = gap_ev(c, t) * Q
    return mp.sqrt(nc * nv) * mp.exp(-eg / (2 * K * t))


def main():
    global mp, K, H, Q, TWO_PI, M0
    import mpmath as mp

    sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
    from model_constants import physical_constants

    mp.mp.dps = 40
    K, H, Q, TWO_PI = physical_constants(mp.mpf)
    M0 = mp.mpf("9.109e-31")
    print("Eg(300 K) [eV] from each source's Varshni law, and the 300 K figure quoted:")
    for name, quoted in QUOTED_300K.items():
        print(f"  {name:8s} {mp.nstr(gap_ev(CRYSTALS[name], mp.mpf(300)), 12):>16s}  quoted {quoted}")
    print("ni [cm^-3] = sqrt(Nc Nv) exp(-Eg/2kT), the model's k, h and 6.28:")
    for name, t in [("Si literature", 300), ("GaAs literature", 300), ("4H-SiC", 700),
                    ("InAs", 300), ("GaN", 1000)]:
        print(f"  {name:16s} {t:5d} K  {mp.nstr(intrinsic_cm3(CRYSTALS[name], t), 12)}")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        sys.exit(check(sys.argv[2]))
    main()
