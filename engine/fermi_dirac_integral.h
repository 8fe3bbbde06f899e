// The complete Fermi-Dirac integral of order 1/2.
#pragma once

namespace quibrel {

// F(eta) = 2/sqrt(pi) * integral_0^inf sqrt(x) / (1 + e^(x - eta)) dx, normalised so that
// F(eta) -> e^eta for eta -> -inf; eta is a reduced energy (E_F - E_edge)/kT, dimensionless.
// Relative error below 1e-15 wherever F is a normal double. eta at or below the exponential's
// underflow limit (-708.396, see limitedExp) gives exactly 0, as the Boltzmann exponential does;
// +inf gives +inf and NaN gives NaN. No quadrature: piecewise polynomials fitted offline.
double fermiDiracHalf(double eta);

} // namespace quibrel
