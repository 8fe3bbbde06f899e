#!/usr/bin/env python3
"""Makes tests/engine/fermi_dirac_reference.h, the high-precision values the Fermi-Dirac tests
compare with. Run offline (python3 with mpmath):

    python3 tools/fermi_dirac/make_reference_values.py > tests/engine/fermi_dirac_reference.h

Independent of the fitted approximation (generate_fermi_dirac_half.py):
- F_1/2(eta) is integrated from its definition, 2/sqrt(pi) * integral_0^inf sqrt(x) / (1 +
  exp(x - eta)) dx, by tanh-sinh quadrature at 40 digits (x = y^2 removes the square root at 0;
  the integral is split where the occupancy falls), and every value must agree with
  -Li_3/2(-e^eta) from mpmath.polylog to 1e-30 before it is written;
- charge-neutral Fermi levels (CASES) are solved at 40 digits with the model's constants, for
  Fermi-Dirac and for Boltzmann band statistics, by plain bisection on the defining formulas;
- the compensated crystals (BALANCED_CASES, all four dopant rows, sum ND equal to sum NA or
  nearly) are solved with Fermi-Dirac bands from the very doubles the program forms for the
  temperature (gap, kT, Nc, Nv, levels and densities, rebuilt here with Python's IEEE doubles in
  the program's order of operations), so the reference is the exact root of the function the
  solver works on. Their neutrality is evaluated as written, each ionised density
  N / (1 + g e^x), but at several hundred digits, so that the parts depending on EF survive the
  cancellation of sums near 1e26 m^-3; every root is solved twice, at two such precisions, and
  must agree to 1e-35 before it is written.
Each eta is the double nearest to its decimal text, and the value is computed at that double.
"""
import math
import sys
from pathlib import Path

from mpmath import mp, mpf

mp.dps = 40

ETAS = [
    "-700", "-650.5", "-500", "-300", "-123.456", "-100", "-60", "-45.5", "-38.0001", "-38",
    "-37.9999", "-30", "-25.25", "-20", "-15", "-12.5", "-10", "-8.75", "-7", "-5.5", "-4",
    "-3.3", "-3", "-2.5", "-2", "-1.7", "-1.25", "-1.0000001", "-1", "-0.9999999", "-0.75",
    "-0.5", "-0.3", "-0.1", "-1e-8", "0", "1e-8", "0.1", "0.25", "0.5", "0.7", "0.9999999", "1",
    "1.3", "1.5", "2", "2.2", "2.71828", "3", "3.14159", "3.5", "4", "4.4", "5", "5.8", "6.5",
    "7", "7.77", "8.5", "9", "9.99", "10", "11.1", "12", "13.5", "14", "15.05", "16", "17.3",
    "18", "19.6", "20", "21.5", "22.2", "23", "24.9", "25", "26.6", "27", "28.3", "29",
    "29.9999999", "30", "30.0000001", "31", "33.3", "35", "40", "47.5", "50", "64", "75", "100",
    "128.5", "200", "300", "500", "1000", "3000", "1e4", "3.3e4", "1e5", "1e6", "1e8",
]

# The model's constants, as the doubles the program holds.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import model_constants  # noqa: E402

BOLTZMANN, PLANCK, CHARGE, TWO_PI = model_constants.physical_constants(mpf)
MATERIALS = model_constants.MATERIALS

# Neutral Fermi levels: (material code, dEd1 meV, ND1 cm^-3, dEa1 meV, NA1 cm^-3, T K). The
# first four are Si with a 45 meV donor at 300 K; then roots inside the conduction band
# (heavier Si, GaAs with its small Nc, and Si at 50 K) and inside the valence band.
CASES = [
    (1, "45", "1e16", "0", "0", "300"),
    (1, "45", "1e18", "0", "0", "300"),
    (1, "45", "1e19", "0", "0", "300"),
    (1, "45", "1e20", "0", "0", "300"),
    (1, "45", "1e21", "0", "0", "300"),
    (3, "6", "1e19", "0", "0", "300"),
    (1, "20", "1e21", "0", "0", "50"),
    (1, "0", "0", "10", "1e21", "300"),
]

# Compensated crystals: (material code, dEd1, dEd2, dEa1, dEa2 meV, ND1, ND2, NA1, NA2 cm^-3,
# the temperatures K). First the crystal whose donor 1 exactly matches both acceptors, the
# shallow acceptors and donor 1 near 1e26 m^-3 and the deep donor 2 alone deciding EF; then
# examples/four-rows-fine.np (ND1 = NA1 + NA2); then a single donor and acceptor of equal
# density: Ge, GaAs whose neutral donors and acceptors at 10 K and 12 K lie below the double
# range, and GaAs at 1e20 cm^-3 and 11.8 K, whose neutral shares (e^-729) are below the normal
# doubles while the densities they give are not.
BALANCED_CASES = [
    (1, "45", "300", "45", "45", "1e20", "1e15", "5e19", "5e19",
     ["10", "11", "30", "31", "50", "100", "300", "600", "1000"]),
    (1, "39", "100", "45", "100", "2e15", "2e15", "1e15", "1e15",
     ["10", "30", "31", "50", "300", "1000"]),
    (2, "10", "0", "11", "0", "1e18", "0", "1e18", "0", ["10", "50", "300"]),
    (3, "6", "0", "30", "0", "1e16", "0", "1e16", "0", ["10", "12", "300"]),
    (3, "6", "0", "30", "0", "1e20", "0", "1e20", "0", ["11.8"]),
]

# Below this reduced energy the program's F_1/2 is exactly 0 (its documented limit, the
# exponential's underflow limit), so the model's band densities are 0 there too.
F_HALF_ZERO_LIMIT = -708.39599609375


def by_polylog(eta):
    return -mp.re(mp.polylog(mpf(3) / 2, -mp.exp(eta)))


def by_quadrature(eta):
    # For eta <= 0 the factor e^eta is taken out, so the integral is of order one: the
    # quadrature judges its error in absolute terms.
    scale = mp.exp(eta) if eta <= 0 else mpf(1)

    def integrand(y):
        if eta <= 0:
            return 2 * y * y / (scale + mp.exp(y * y))
        return 2 * y * y / (1 + mp.exp(y * y - eta))

    top = max(eta, mpf(0))
    edges = [mpf(0)]
    for x in (eta - 60, eta - 5, eta, top + 1, top + 5, top + 20, top + 60):
        if x > edges[-1] ** 2:
            edges.append(mp.sqrt(x))
    edges.append(mp.inf)
    return scale * 2 / mp.sqrt(mp.pi) * mp.quad(integrand, edges)


def fermi_dirac_half(eta):
    quadrature = by_quadrature(eta)
    polylog = by_polylog(eta)
    if abs(quadrature / polylog - 1) > mpf(10) ** -30:
        raise SystemExit(f"quadrature and polylog disagree at eta = {eta}")
    return quadrature


def band_density(mass, valleys, temperature):
    t = TWO_PI * mass * BOLTZMANN * temperature / (PLANCK * PLANCK)
    return 2 * valleys * t ** mpf(1.5)


def neutral_level(case, fermi_dirac):
    code, ded, nd, dea, na, temperature = case
    s = {key: mpf(value) for key, value in MATERIALS[code].items()}
    temperature = mpf(float(temperature))
    kt = BOLTZMANN * temperature
    gap = s["gap_at_zero"] - s["alpha"] * temperature * temperature / (temperature + s["beta"])
    nc = band_density(s["electron_mass"], s["valleys"], temperature)
    nv = band_density(s["hole_mass"], s["valleys"], temperature)
    # Levels and densities converted as the program converts them, in doubles.
    donor = gap - mpf(float(float(ded) * 1.602e-19 * 0.001))
    acceptor = mpf(float(float(dea) * 1.602e-19 * 0.001))
    nd = mpf(float(float(nd) * 1000000.0))
    na = mpf(float(float(na) * 1000000.0))
    band = by_polylog if fermi_dirac else mp.exp

    def electrons(ef):
        return nc * band((ef - gap) / kt)

    def imbalance(ef):
        holes = nv * band(-ef / kt)
        ionised_donors = nd / (2 * mp.exp((ef - donor) / kt) + 1)
        ionised_acceptors = na / (4 * mp.exp((acceptor - ef) / kt) + 1)
        return holes + ionised_donors - electrons(ef) - ionised_acceptors

    # The imbalance falls monotonically with EF; bisection to far below 40 digits.
    low, high = -gap, 2 * gap
    for _ in range(200):
        middle = (low + high) / 2
        if imbalance(middle) > 0:
            low = middle
        else:
            high = middle
    ef = (low + high) / 2
    return ef / CHARGE, electrons(ef) / 1000000, gap / CHARGE


def program_temperature_point(code, temperature):
    """Gap, kT, Nc and Nv as the program forms them in doubles (Python floats are IEEE doubles
    and each operation below is one correctly rounded double operation, in the program's
    order; none is fused)."""
    m = MATERIALS[code]
    t = float(temperature)
    gap = m["gap_at_zero"] - (((m["alpha"] * t) * t) / (t + m["beta"]))
    kt = 1.3804e-23 * t

    def density(mass):
        x = 6.28 * mass * 1.3804e-23 * t / (6.624e-34 * 6.624e-34)
        return math.sqrt(x) * (2.0 * m["valleys"]) * x

    return gap, kt, density(m["electron_mass"]), density(m["hole_mass"])


def balanced_level(case, temperature, digits_of_work):
    code, ded1, ded2, dea1, dea2, nd1, nd2, na1, na2, _ = case
    gap, kt, nc, nv = program_temperature_point(code, temperature)
    # The dopant set in SI, converted as the program converts its inputs.
    donors = [(gap - (float(d) * 1.602e-19 * 0.001), float(n) * 1000000.0)
              for d, n in ((ded1, nd1), (ded2, nd2))]
    acceptors = [((float(d) * 1.602e-19 * 0.001) - 0.0, float(n) * 1000000.0)
                 for d, n in ((dea1, na1), (dea2, na2))]
    with mp.workdps(digits_of_work):
        gap, kt, nc, nv = mpf(gap), mpf(kt), mpf(nc), mpf(nv)
        donors = [(mpf(level), mpf(density)) for level, density in donors]
        acceptors = [(mpf(level), mpf(density)) for level, density in acceptors]

        def band(eta):
            if eta <= F_HALF_ZERO_LIMIT:
                return mpf(0)
            with mp.workdps(50):
                value = by_polylog(eta)
            return +value

        def electrons(ef):
            return nc * band((ef - gap) / kt)

        def holes(ef):
            return nv * band(-ef / kt)

        def imbalance(ef):
            positive = holes(ef)
            for level, density in donors:
                positive += density / (2 * mp.exp((ef - level) / kt) + 1)
            negative = electrons(ef)
            for level, density in acceptors:
                negative += density / (4 * mp.exp((level - ef) / kt) + 1)
            return positive - negative

        low, high = -gap, 2 * gap
        for _ in range(220):
            middle = (low + high) / 2
            if imbalance(middle) > 0:
                low = middle
            else:
                high = middle
        ef = (low + high) / 2
        return ef, electrons(ef), holes(ef)


def balanced_reference(case, temperature):
    ef, n, p = balanced_level(case, temperature, 700)
    again, _, _ = balanced_level(case, temperature, 900)
    if abs(again / ef - 1) > mpf(10) ** -35:
        raise SystemExit(f"the balanced root moved with the precision: {case} at {temperature} K")
    return ef / CHARGE, n / 1000000, p / 1000000


def double_digits(value):
    # A density below the double range is written as 0, the value the double would hold.
    if value != 0 and abs(value) < mpf(2.2250738585072014e-308):
        return "0"
    return digits(value)


def digits(value):
    return mp.nstr(value, 25, min_fixed=0, max_fixed=0).replace("e+", "e")


def main():
    out = []
    out.append("// Made by tools/fermi_dirac/make_reference_values.py; do not edit. High-precision")
    out.append("// values computed with mpmath, independently of the program's approximation.")
    out.append("#pragma once")
    out.append("")
    out.append("#include <array>")
    out.append("")
    out.append("// clang-format off")
    out.append("namespace quibrel::test {")
    out.append("")
    out.append("struct FermiDiracHalfValue {")
    out.append("    double eta;")
    out.append("    double value; // F_1/2(eta), normalised to e^eta for eta -> -inf")
    out.append("};")
    out.append("")
    out.append("// By quadrature of the defining integral at 40 digits, checked against -Li_3/2(-e^eta).")
    out.append(f"inline constexpr std::array<FermiDiracHalfValue, {len(ETAS)}> kFermiDiracHalfValues{{{{")
    for text in ETAS:
        eta = mpf(float(text))
        out.append(f"    {{{text}, {digits(fermi_dirac_half(eta))}}},")
    out.append("}};")
    out.append("")
    out.append("// Neutral Fermi levels with one donor and one acceptor row: the Fermi level [eV] and")
    out.append("// electron density [cm^-3] with Fermi-Dirac and with Boltzmann bands (the exact root of")
    out.append("// each, not the Boltzmann solver's early stop), and the gap [eV].")
    out.append("struct NeutralityReference {")
    out.append("    int material;")
    out.append("    double donorLevel;       // dEd1 [meV]")
    out.append("    double donorDensity;     // ND1 [cm^-3]")
    out.append("    double acceptorLevel;    // dEa1 [meV]")
    out.append("    double acceptorDensity;  // NA1 [cm^-3]")
    out.append("    double temperature;      // [K]")
    out.append("    double fermiDiracLevel;")
    out.append("    double fermiDiracElectrons;")
    out.append("    double boltzmannLevel;")
    out.append("    double boltzmannElectrons;")
    out.append("    double bandGap;")
    out.append("};")
    out.append("")
    out.append(f"inline constexpr std::array<NeutralityReference, {len(CASES)}> kNeutralityCases{{{{")
    for case in CASES:
        fd_level, fd_electrons, gap = neutral_level(case, True)
        b_level, b_electrons, _ = neutral_level(case, False)
        code, ded, nd, dea, na, temperature = case
        out.append(f"    {{{code}, {ded}, {nd}, {dea}, {na}, {temperature},")
        out.append(f"     {digits(fd_level)}, {digits(fd_electrons)},")
        out.append(f"     {digits(b_level)}, {digits(b_electrons)}, {digits(gap)}}},")
    out.append("}};")
    out.append("")
    out.append("// Compensated crystals, sum ND equal to sum NA or nearly, solved with Fermi-Dirac bands from")
    out.append("// the program's own doubles for each temperature: the Fermi level [eV] and the electron")
    out.append("// and hole densities [cm^-3] (0 where the model's F_1/2 is 0 or the density lies below")
    out.append("// the double range).")
    out.append("struct BalancedReference {")
    out.append("    int material;")
    out.append("    double dEd1, dEd2, dEa1, dEa2; // [meV]")
    out.append("    double nd1, nd2, na1, na2;     // [cm^-3]")
    out.append("    double temperature;            // [K]")
    out.append("    double fermiLevel;")
    out.append("    double electrons;")
    out.append("    double holes;")
    out.append("};")
    out.append("")
    count = sum(len(case[-1]) for case in BALANCED_CASES)
    out.append(f"inline constexpr std::array<BalancedReference, {count}> kBalancedCases{{{{")
    for case in BALANCED_CASES:
        rows = ", ".join(case[1:9])
        for temperature in case[-1]:
            ef, n, p = balanced_reference(case, temperature)
            out.append(f"    {{{case[0]}, {rows}, {temperature},")
            out.append(f"     {digits(ef)}, {double_digits(n)}, {double_digits(p)}}},")
    out.append("}};")
    out.append("")
    out.append("} // namespace quibrel::test")
    out.append("// clang-format on")
    print("\n".join(out))


if __name__ == "__main__":
    main()
