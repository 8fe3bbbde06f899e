#!/usr/bin/env python3
"""Where a Boltzmann sweep's bands are degenerate, found independently of the program: the
reference for the degeneracy warning's spans in the tests. Run offline (python3 with mpmath):

    python3 tools/degeneracy/degeneracy_spans.py

For each case, every temperature of the sweep is solved at 40 digits by plain bisection on
the Boltzmann neutrality condition n + NA- = p + ND+ with the model's constants (the doubles
the program holds, 6.28 for 2 pi, Eg(T) = Eg0 - alpha T^2 / (T + beta), both band densities
times the valley count, donor degeneracy 2, acceptor 4). A band is degenerate where its
reduced level eta_c = (EF - Eg)/kT or eta_v = -EF/kT exceeds -3; the script prints each run of
consecutive degenerate temperatures and the eta on both sides of every boundary, so a test
never rests on a boundary that lies within rounding of -3.
"""
import sys
from pathlib import Path

from mpmath import mp, mpf, exp

mp.dps = 40

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import model_constants  # noqa: E402

BOLTZMANN, PLANCK, CHARGE, TWO_PI = model_constants.physical_constants(mpf)
MATERIALS = model_constants.MATERIALS

# (name, material code, dEd1 meV, ND1 cm^-3, T start, T end, T step)
CASES = [
    ("Ge 12 meV donor at 3E17", 2, "12", "3e17", 10, 1000, 1),
]


def reduced_levels(material, d_ed, nd, temperature):
    m = {key: mpf(value) for key, value in MATERIALS[material].items()}
    t = mpf(temperature)
    kt = BOLTZMANN * t
    gap = m["gap_at_zero"] - m["alpha"] * t * t / (t + m["beta"])
    nc = 2 * (TWO_PI * m["electron_mass"] * kt / PLANCK**2) ** mpf(1.5) * m["valleys"]
    nv = 2 * (TWO_PI * m["hole_mass"] * kt / PLANCK**2) ** mpf(1.5) * m["valleys"]
    donors = mpf(float(nd)) * mpf(10) ** 6
    level = gap - mpf(float(d_ed)) * mpf(10) ** -3 * CHARGE

    def excess(ef):  # n - p - ND+: rises with EF
        return (nc * exp((ef - gap) / kt) - nv * exp(-ef / kt)
                - donors / (1 + 2 * exp((ef - level) / kt)))

    low, high = mpf(0), gap
    for _ in range(400):
        middle = (low + high) / 2
        if excess(middle) > 0:
            high = middle
        else:
            low = middle
    ef = (low + high) / 2
    return (ef - gap) / kt, -ef / kt


def main():
    for name, material, d_ed, nd, start, end, step in CASES:
        print(name)
        rows = [(t, reduced_levels(material, d_ed, nd, t)) for t in range(start, end + 1, step)]
        for band, index in (("conduction", 0), ("valence", 1)):
            spans, previous = [], None
            for t, eta in rows:
                degenerate = eta[index] > -3
                if degenerate and (previous is None or not previous[1]):
                    spans.append([t, t])
                elif degenerate:
                    spans[-1][1] = t
                previous = (eta[index], degenerate)
            print(f"  {band}: {spans}")
            for first, last in spans:
                for t in (first - step, first, last, last + step):
                    eta = dict(rows).get(t)
                    if eta is not None:
                        print(f"    {t} K: eta = {mp.nstr(eta[index], 8)}")


if __name__ == "__main__":
    main()
