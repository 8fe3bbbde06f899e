// The elementary functions the model computes with, the same in every build: the same code
// (engine/libm) compiled with the program, never the system library's, whose last digit
// depends on the library and, for glibc, on the processor.
#pragma once

extern "C" {
double quibrel_exp(double x);
double quibrel_log(double x);
double quibrel_log1p(double x);
double quibrel_pow(double x, double y);
double quibrel_cbrt(double x);
double quibrel_log10(double x);
}

namespace quibrel::math {

// As std::exp, std::log, ...: results within an ulp, with the same digits everywhere.
inline double exp(double x) {
    return quibrel_exp(x);
}
inline double log(double x) {
    return quibrel_log(x);
}
inline double log1p(double x) {
    return quibrel_log1p(x);
}
inline double pow(double x, double y) {
    return quibrel_pow(x, y);
}
inline double cbrt(double x) {
    return quibrel_cbrt(x);
}
inline double log10(double x) {
    return quibrel_log10(x);
}

} // namespace quibrel::math
