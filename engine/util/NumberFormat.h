#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::NumberFormat {

// Number formatting with the invariant culture ("." decimal point, "," group separator, groups of three,
// "-" sign, "NaN", "Infinity", "-Infinity", percent as "n %").
//
// Standard specifiers (a letter and an optional precision of up to 9 digits):
//   D / d   integers only: decimal digits, zero-padded to the precision ("D2": 7 -> "07")
//   X / x   integers only: hexadecimal in the type's width (negative values in two's complement)
//   F / f   fixed point, precision decimals (default 2)
//   N / n   like F with group separators ("N0": 1234567 -> "1,234,567")
//   P / p   times 100, like N, followed by " %" ("P0": 0.5 -> "50 %")
//   E / e   scientific, precision decimals (default 6), exponent of at least 3 digits ("1.500000E+003")
//   G / g   general; without precision the shortest round-trip text for floating numbers,
//           switching to scientific ("1E+20") beyond 15 digits (7 for float) or below 1E-05
//   R / r   floating numbers only: the shortest round-trip text (as G without precision)
// The empty specifier is G. Every other specifier is a custom pattern:
//   0 digit or zero, # digit if significant, . decimal point, , group separator between digit
//   placeholders (or, right of the last integer placeholder, divide by 1000), % times 100 and a literal
//   "%", 'text' / "text" literal, \c literal character, ; separates the positive;negative;zero sections.
//   Exponent notation is not supported in custom patterns ("E" is copied literally).
// Floating numbers are rounded from their exact binary value (correct rounding, ties to even), so
// 2.675 with "F2" gives "2.67" (its binary value lies below 2.675). Integers are exact and round half away
// from zero where a pattern drops digits. Negative floating values keep their sign in the standard
// formats even when they round to zero ("-0"), but not in custom patterns.
// Throws FormatError for a standard specifier the value does not accept.
std::string FormatSigned(int64_t value, int bits, std::string_view specifier);
std::string FormatUnsigned(uint64_t value, int bits, std::string_view specifier);
std::string FormatDouble(double value, std::string_view specifier);
std::string FormatFloat(float value, std::string_view specifier);

}  // namespace Engine::NumberFormat
