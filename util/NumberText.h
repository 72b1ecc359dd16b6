#pragma once

#include <string>

namespace util {

// The shortest decimal text that reads back as the same double, always in fixed
// notation ("0.0000123", "1000000000000000000000", "-0"); "nan", "inf" and "-inf"
// for the values that have no digits.
std::string shortestFixedText(double value);

// The same text found by trying ever more significant digits with the C library
// until one reads back: the way where the standard library cannot write the
// shortest form of a double itself, and the one that it is checked against.
std::string shortestFixedTextBySearch(double value);

// The value's decimal text with the double's own error taken off: rounded to a
// millionth of a cent (eight places), so that a sum of prices that a double cannot
// hold exactly (92.11999999999999 for $92.12) reads as its true cents when it is cut
// there, while a real fraction of a cent ($92.119) still cuts down. From 1e15 on,
// where a double holds no cents, the shortest text.
std::string centsSafeText(double value);

// `value` rounded to `decimals` places, as printf's "%.*f" writes it.
std::string fixedText(double value, int decimals);

}  // namespace util
