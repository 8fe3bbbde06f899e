// How many rows the results grid gets for a sweep.
#pragma once

namespace quibrel {

// trunc((tEnd - tStart) / tStep + 2), every step in 80-bit extended precision: with plain
// doubles 10..700 K by 0.1 K would give one row too many. Temperatures in K. Results beyond
// the int range saturate and NaN gives 0 (only unchecked inputs reach them).
int gridRowCount(double tStart, double tEnd, double tStep);

} // namespace quibrel
