/*
 * Does 16-bit and single-precision arithmetic that throws RuntimeError where a result does not
 * fit. Integer sums are formed in 32 bits, where two 16-bit operands cannot overflow, and narrowed
 * last; single-precision operations check both operands and then the result.
 */
#include "Arithmetic.h"

#include "RuntimeError.h"

#include <cmath>
#include <limits>

namespace forms {

namespace {

// 32767 + 1 arrives here as 32768 and throws instead of wrapping to -32768.
int16_t Narrow(int32_t value)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RuntimeError::overflow();
    return static_cast<int16_t>(value);
}

float Finite(float value)
{
    if (std::isnan(value))
        throw RuntimeError(RuntimeError::InvalidProcedureCall,
                           QStringLiteral("Invalid floating-point operation"));
    if (std::isinf(value))
        throw RuntimeError::overflow();
    return value;
}

} // namespace

int16_t CheckedAdd(int16_t a, int16_t b) { return Narrow(int32_t{a} + b); }

int16_t CheckedSub(int16_t a, int16_t b) { return Narrow(int32_t{a} - b); }

int16_t ToInt16(float value)
{
    if (!std::isfinite(value))
        throw RuntimeError::overflow();
    // nearbyint rounds in the default mode: to nearest, ties to even.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // The range is tested after rounding: 32767.25 becomes 32767 and fits, while 32767.5 ties to
    // 32768 and overflows.
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
        throw RuntimeError::overflow();
    return static_cast<int16_t>(rounded);
}

QString ToText(int16_t value) { return QString::number(value); }

float SingleAdd(float a, float b) { return Finite(Finite(a) + Finite(b)); }

// With the operands checked first, infinity minus infinity raises overflow, not the invalid
// operation its NaN would give.
float SingleSub(float a, float b) { return Finite(Finite(a) - Finite(b)); }

float SingleMul(float a, float b) { return Finite(Finite(a) * Finite(b)); }

} // namespace forms
