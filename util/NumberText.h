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

// `value` rounded to `decimals` places, as printf's "%.*f" writes it.
std::string fixedText(double value, int decimals);

}  // namespace util
