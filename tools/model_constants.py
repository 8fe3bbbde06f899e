"""The model's constants as the doubles the program holds (engine/material.*): the one copy the
offline reference scripts share. SI units: k [J/K], h [J s], q [J per eV], masses [kg], gaps and
alpha [J] and [J/K], beta [K]."""

BOLTZMANN = 1.3804e-23
PLANCK = 6.624e-34
CHARGE = 1.602e-19
TWO_PI = 6.28
MATERIALS = {
    1: dict(electron_mass=3.00597e-31, hole_mass=5.00995e-31, gap_at_zero=1.87434e-19,
            alpha=7.57746e-23, beta=636.0, valleys=6.0),
    2: dict(electron_mass=2.00398e-31, hole_mass=2.7327e-31, gap_at_zero=1.190286e-19,
            alpha=7.647948e-23, beta=235.0, valleys=4.0),
    3: dict(electron_mass=6.3763e-32, hole_mass=4.28123e-31, gap_at_zero=2.433438e-19,
            alpha=8.65881e-23, beta=204.0, valleys=1.0),
}


def physical_constants(number):
    """k, h, q and the model's 2 pi as `number` (mpmath's mpf, say) makes them, in that order."""
    return tuple(number(value) for value in (BOLTZMANN, PLANCK, CHARGE, TWO_PI))
