#pragma once

#include <QString>

#include <cstdint>

namespace forms {

// The run time's 16-bit integers and single-precision values. Every operation
// that can leave its range raises RuntimeError instead of wrapping.

int16_t CheckedAdd(int16_t a, int16_t b);
int16_t CheckedSub(int16_t a, int16_t b);

// Single precision to 16 bits, rounded to the nearest integer (a tie goes to
// the even neighbour). NaN, infinities and values outside -32768..32767 overflow.
int16_t ToInt16(float value);

// 16 bits to single precision: always exact.
constexpr float ToSingle(int16_t value) { return static_cast<float>(value); }

// Decimal digits with a minus sign where negative and no leading blank.
QString ToText(int16_t value);

// Single-precision arithmetic with the floating-point faults (invalid
// operation, overflow to infinity) raised as run-time errors.
float SingleAdd(float a, float b);
float SingleSub(float a, float b);
float SingleMul(float a, float b);

} // namespace forms
