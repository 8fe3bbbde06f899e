#!/usr/bin/env python3
"""Generates engine/fermi_dirac_half_table.h, the coefficients of the double-precision
approximation of the complete Fermi-Dirac integral of order 1/2,

    F(eta) = 2/sqrt(pi) * integral_0^inf sqrt(x) / (1 + exp(x - eta)) dx = -Li_{3/2}(-e^eta),

normalised so that F(eta) -> e^eta for eta -> -inf. Run offline (python3 with mpmath); the
program never integrates at run time. Usage:

    python3 tools/fermi_dirac/generate_fermi_dirac_half.py > engine/fermi_dirac_half_table.h

The approximation has three parts, each a polynomial evaluated by Horner's rule:
  eta < -1         F = t * P(t), t = e^eta, P fitted on 0 <= t <= e^-1 (below eta = -38 the
                   correction is under half an ulp and F = t);
  -1 <= eta < 30   31 pieces of width 1, each a polynomial in s = eta - (centre of the piece);
  eta >= 30        the Sommerfeld expansion (4/(3 sqrt(pi))) eta^(3/2) sum_k a_k eta^(-2k), with
                   the exact coefficients a_k = 2 (1 - 2^(1-2k)) zeta(2k) Gamma(5/2)/Gamma(5/2-2k).
Each polynomial interpolates F (computed with mpmath.polylog at 50 digits) at Chebyshev nodes
of its interval, which is within a small factor of the best uniform fit. The script then
evaluates the approximation exactly as the C++ code does, in IEEE double arithmetic (Python
floats, libm exp and sqrt, no fused operations), against mpmath at dense points of every
interval and fails unless the largest relative error stays below 1e-15.
"""
import math
import sys

from mpmath import mp, mpf

mp.dps = 50

LOW_END = -1           # eta below which the t = e^eta form is used
PIECE_WIDTH = 1
PIECES = 31            # -1 .. 30
ASYMPTOTIC_START = 30  # eta from which the Sommerfeld expansion is used
IDENTITY_BELOW = -38   # F = t below this
LOW_DEGREE = 15
PIECE_DEGREE = 15
SOMMERFELD_TERMS = 15  # a_0 .. a_15
TARGET = 1e-15


def fermi_dirac_half(eta):
    return -mp.re(mp.polylog(mpf(3) / 2, -mp.exp(eta)))


def low_ratio(t):
    """F / t as a function of t = e^eta; 1 at t = 0."""
    if t == 0:
        return mpf(1)
    return -mp.re(mp.polylog(mpf(3) / 2, -t)) / t


def chebyshev_fit(f, a, b, degree, centre):
    """Monomial coefficients in (x - centre) of the polynomial interpolating f at the
    degree + 1 Chebyshev nodes of [a, b]."""
    half = (b - a) / 2
    middle = (a + b) / 2
    nodes = [middle + half * mp.cos(mp.pi * (2 * k + 1) / (2 * (degree + 1)))
             for k in range(degree + 1)]
    matrix = mp.matrix(degree + 1, degree + 1)
    values = mp.matrix(degree + 1, 1)
    for i, x in enumerate(nodes):
        for j in range(degree + 1):
            matrix[i, j] = (x - centre) ** j
        values[i] = f(x)
    solution = mp.lu_solve(matrix, values)
    return [solution[j] for j in range(degree + 1)]


def sommerfeld_coefficients(terms):
    prefactor = 4 / (3 * mp.sqrt(mp.pi))
    coefficients = [prefactor]
    for k in range(1, terms + 1):
        a = 2 * (1 - mpf(2) ** (1 - 2 * k)) * mp.zeta(2 * k) * mp.gamma(mpf(5) / 2) / mp.gamma(
            mpf(5) / 2 - 2 * k)
        coefficients.append(prefactor * a)
    return coefficients


def horner(coefficients, x):
    result = 0.0
    for c in reversed(coefficients):
        result = result * x + c
    return result


class Approximation:
    """The C++ evaluation, step for step, in IEEE doubles."""

    def __init__(self, low, pieces, sommerfeld):
        self.low = low
        self.pieces = pieces
        self.sommerfeld = sommerfeld

    def __call__(self, eta):
        if eta < LOW_END:
            t = math.exp(eta)
            if eta < IDENTITY_BELOW:
                return t
            return t * horner(self.low, t)
        if eta < ASYMPTOTIC_START:
            index = int(eta - LOW_END)
            centre = LOW_END + PIECE_WIDTH * index + PIECE_WIDTH / 2
            return horner(self.pieces[index], eta - centre)
        u = 1.0 / (eta * eta)
        return eta * math.sqrt(eta) * horner(self.sommerfeld, u)


def as_doubles(values):
    return [float(v) for v in values]


def worst_error(approximation, points):
    worst = (0.0, None)
    for eta in points:
        reference = fermi_dirac_half(mpf(eta))
        error = abs(mpf(approximation(eta)) / reference - 1)
        if error > worst[0]:
            worst = (float(error), eta)
    return worst


def test_points():
    points = []
    # Dense in the fitted intervals, including both ends of every piece.
    for k in range(0, 3101):
        points.append(-1.0 + k * 0.01)
    for k in range(0, 401):
        points.append(-40.0 + k * 0.1 * math.pi / 3.2)
    for eta in (-1e-300, -0.5e-16, math.nextafter(-1.0, -2.0), math.nextafter(30.0, 0.0)):
        points.append(eta)
    for k in range(0, 200):
        points.append(30.0 * 1.05 ** k)
    return sorted(set(p for p in points if p > -700))


def c_array(values):
    return ",\n".join("    " + repr(v) for v in values)


def main():
    low = as_doubles(chebyshev_fit(low_ratio, mpf(0), mp.exp(LOW_END), LOW_DEGREE, mpf(0)))
    pieces = []
    for index in range(PIECES):
        start = mpf(LOW_END + PIECE_WIDTH * index)
        centre = start + mpf(PIECE_WIDTH) / 2
        pieces.append(as_doubles(chebyshev_fit(fermi_dirac_half, start, start + PIECE_WIDTH,
                                               PIECE_DEGREE, centre)))
    sommerfeld = as_doubles(sommerfeld_coefficients(SOMMERFELD_TERMS))
    approximation = Approximation(low, pieces, sommerfeld)
    error, where = worst_error(approximation, test_points())
    print(f"largest relative error {error:.3g} at eta = {where!r}", file=sys.stderr)
    if error > TARGET:
        sys.exit("the approximation misses its target")

    out = []
    out.append("// Generated by tools/fermi_dirac/generate_fermi_dirac_half.py; do not edit.")
    out.append("// Coefficients of the approximation of F_1/2 in fermi_dirac_integral.cpp: Chebyshev")
    out.append("// interpolants of -Li_3/2(-e^eta) at 50 digits, as monomials for Horner's rule.")
    out.append(f"// Largest relative error found in double arithmetic: {error:.2g}.")
    out.append("#pragma once")
    out.append("")
    out.append("#include <array>")
    out.append("")
    out.append("// clang-format off")
    out.append("namespace quibrel::fermi_dirac_half_table {")
    out.append("")
    out.append(f"inline constexpr double kLowEnd = {LOW_END}.0;")
    out.append(f"inline constexpr double kIdentityBelow = {IDENTITY_BELOW}.0;")
    out.append(f"inline constexpr double kPieceWidth = {PIECE_WIDTH}.0;")
    out.append(f"inline constexpr double kAsymptoticStart = {ASYMPTOTIC_START}.0;")
    out.append("")
    out.append("// F / t in powers of t = e^eta, for eta < kLowEnd.")
    out.append(f"inline constexpr std::array<double, {len(low)}> kLow{{")
    out.append(c_array(low))
    out.append("};")
    out.append("")
    out.append("// Piece i covers [kLowEnd + i, kLowEnd + i + 1), in powers of eta minus its centre.")
    out.append(f"inline constexpr std::array<std::array<double, {PIECE_DEGREE + 1}>, {PIECES}> kPieces{{{{")
    for piece in pieces:
        out.append("    {")
        out.append(",\n".join("        " + repr(v) for v in piece))
        out.append("    },")
    out.append("}};")
    out.append("")
    out.append("// F / eta^(3/2) in powers of 1/eta^2, for eta >= kAsymptoticStart.")
    out.append(f"inline constexpr std::array<double, {len(sommerfeld)}> kSommerfeld{{")
    out.append(c_array(sommerfeld))
    out.append("};")
    out.append("")
    out.append("} // namespace quibrel::fermi_dirac_half_table")
    out.append("// clang-format on")
    print("\n".join(out))


if __name__ == "__main__":
    main()
