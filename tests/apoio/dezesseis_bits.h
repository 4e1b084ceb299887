// The tests' own statement of the 16-bit rounding that priorities, the
// quantum and FCFS's arrivals go through, written apart from the core's.
#pragma once

#include <cmath>

// Whether x, rounded half to even (as the default floating-point rounding
// mode rounds), fits a signed 16-bit integer.
inline bool ArredondadoCabeEm16Bits(double x) {
  const double r = std::nearbyint(x);
  return r >= -32768 && r <= 32767;
}
