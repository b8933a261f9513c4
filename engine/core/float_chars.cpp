#include "engine/core/float_chars.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng {

namespace c_float_chars {
namespace {

// from_chars's plain decimal form: an optional minus, then digits, a point, an exponent, "inf" or "nan".
// strtod would also take spaces, a plus and "0x"; those are cut off before it sees them.
template <class T, class Parse>
std::from_chars_result parse(const char* first, const char* last, T& value, Parse strto) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last ||
      !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N'))
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  // "0x1p3" reads as the 0 alone, as from_chars does.
  size_t at = static_cast<size_t>(p - first);
  if (text.size() > at + 1 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) text.resize(at + 1);
  char* end = nullptr;
  errno = 0;
  T v = strto(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* ptr = first + (end - text.c_str());
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return {ptr, std::errc::result_out_of_range};
  value = v;
  return {ptr, std::errc()};
}

// The fewest significant digits that read back as the same value, then the shorter of the fixed and the
// scientific spelling of them (fixed on a tie), as to_chars writes.
template <class T>
std::to_chars_result shortest(char* first, char* last, T value, int maxDigits) {
  char text[512];
  if (std::isnan(value)) {
    std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-nan" : "nan");
  } else if (std::isinf(value)) {
    std::snprintf(text, sizeof text, "%s", value < 0 ? "-inf" : "inf");
  } else if (value == 0) {
    std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-0" : "0");
  } else {
    char sci[48];
    for (int digits = 1; digits <= maxDigits; ++digits) {
      std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
      if (static_cast<T>(std::strtod(sci, nullptr)) == value) break;
    }
    // sci is "-d.ddde±XX": its digits without trailing zeros, and the exponent.
    const char* s = sci;
    bool negative = *s == '-';
    if (negative) ++s;
    std::string digits;
    for (; *s != 'e'; ++s)
      if (*s != '.') digits += *s;
    int exponent = std::atoi(s + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string fixed;
    const int count = static_cast<int>(digits.size());
    if (exponent >= 0) {
      if (count <= exponent + 1) {
        // A whole number is written with its exact digits, not the shortest ones padded with zeros.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
        fixed = whole;
      } else {
        fixed = digits;
        fixed.insert(static_cast<size_t>(exponent) + 1, 1, '.');
      }
    } else {
      fixed.assign("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
    }
    std::string scientific = digits;
    if (count > 1) scientific.insert(1, 1, '.');
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += e;
    const std::string& pick = scientific.size() < fixed.size() ? scientific : fixed;
    std::snprintf(text, sizeof text, "%s%s", negative ? "-" : "", pick.c_str());
  }
  size_t n = std::strlen(text);
  if (static_cast<size_t>(last - first) < n) return {last, std::errc::value_too_large};
  std::copy_n(text, n, first);
  return {first + n, std::errc()};
}

}  // namespace

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return parse(first, last, value, [](const char* s, char** end) { return std::strtod(s, end); });
}
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
  return parse(first, last, value, [](const char* s, char** end) { return std::strtof(s, end); });
}
std::to_chars_result toChars(char* first, char* last, double value) { return shortest(first, last, value, 17); }
std::to_chars_result toChars(char* first, char* last, float value) { return shortest(first, last, value, 9); }

}  // namespace c_float_chars

namespace {

// The C++ library's own where it has them (its feature macro says so), else the stand-ins.
#if defined(__cpp_lib_to_chars)
template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
  return std::from_chars(first, last, value);
}
template <class T>
std::to_chars_result toChars(char* first, char* last, T value) {
  return std::to_chars(first, last, value);
}
#else
using c_float_chars::fromChars;
using c_float_chars::toChars;
#endif

}  // namespace

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
  return fromChars(first, last, value);
}
std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
  return fromChars(first, last, value);
}
std::to_chars_result floatToChars(char* first, char* last, double value) { return toChars(first, last, value); }
std::to_chars_result floatToChars(char* first, char* last, float value) { return toChars(first, last, value); }

}  // namespace eng
