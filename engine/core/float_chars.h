#pragma once
#include <charconv>

namespace eng {

// std::from_chars and std::to_chars (shortest form) for floating point. Some C++ libraries (the browser
// build's) have only the integer ones; there the C library's correctly rounded strtod, strtof and snprintf
// stand in, with the same results.
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
std::to_chars_result floatToChars(char* first, char* last, double value);
std::to_chars_result floatToChars(char* first, char* last, float value);

// The stand-ins themselves, built everywhere so they can be checked against the library's own.
namespace c_float_chars {
std::from_chars_result fromChars(const char* first, const char* last, double& value);
std::from_chars_result fromChars(const char* first, const char* last, float& value);
std::to_chars_result toChars(char* first, char* last, double value);
std::to_chars_result toChars(char* first, char* last, float value);
}  // namespace c_float_chars

}  // namespace eng
