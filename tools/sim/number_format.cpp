#include "tools/sim/number_format.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <version>

namespace fryvale::sim {
namespace fallback {
namespace {

template <class F>
struct Limits;
template <>
struct Limits<float> {
  static constexpr int kMaxDigits = 9;  // enough for any float to read back
  static float read(const char* s, char** end) { return std::strtof(s, end); }
};
template <>
struct Limits<double> {
  static constexpr int kMaxDigits = 17;
  static double read(const char* s, char** end) { return std::strtod(s, end); }
};

// digits × 10^exponent, digits without leading zeros.
struct Decimal {
  uint64_t digits = 0;
  int exponent = 0;
};

template <class F>
bool readsBackAs(Decimal d, F v) {
  char text[48];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.digits), d.exponent);
  return Limits<F>::read(text, nullptr) == v;
}

// The correctly rounded decimal of `count` significant digits (printf
// rounds the exact value, ties to even, as the shortest-form search does).
template <class F>
Decimal rounded(F v, int count) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(v));
  Decimal d;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits = d.digits * 10 + static_cast<uint64_t>(*p - '0');
  }
  d.exponent = std::atoi(p + 1) - (count - 1);
  return d;
}

// The fewest significant digits that read back as v and, among those, the
// nearest to v. The nearest at a length is the rounded one or, where the
// values that round to v lie unevenly about it (at a power of two), its
// neighbour on the wider side.
template <class F>
Decimal shortest(F v) {
  for (int count = 1; count < Limits<F>::kMaxDigits; ++count) {
    Decimal d = rounded(v, count);
    if (readsBackAs(d, v)) return d;
    for (uint64_t next : {d.digits + 1, d.digits - 1}) {
      Decimal n{next, d.exponent};
      if (readsBackAs(n, v)) return n;
    }
  }
  return rounded(v, Limits<F>::kMaxDigits);
}

std::to_chars_result put(char* first, char* last, const std::string& text) {
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// Plain form: fixed or scientific, whichever is shorter (fixed on a tie);
// a whole number in fixed form is written exactly, as printf does.
template <class F>
std::to_chars_result toCharsOf(char* first, char* last, F v) {
  std::string sign = std::signbit(v) ? "-" : "";
  if (std::isnan(v)) return put(first, last, sign + "nan");
  if (std::isinf(v)) return put(first, last, sign + "inf");
  if (v == 0) return put(first, last, sign + "0");
  Decimal d = shortest(std::fabs(v));
  std::string digits = std::to_string(d.digits);
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++d.exponent;
  }
  const int n = static_cast<int>(digits.size());
  const int lead = d.exponent + n - 1;  // the exponent in scientific form

  std::string scientific = digits.substr(0, 1);
  if (n > 1) scientific += "." + digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", lead < 0 ? '-' : '+', std::abs(lead));
  scientific += exponent;

  std::string fixed;
  if (d.exponent >= 0) {
    fixed = digits + std::string(static_cast<size_t>(d.exponent), '0');
  } else if (lead >= 0) {
    fixed = digits.substr(0, static_cast<size_t>(lead + 1)) + "." + digits.substr(static_cast<size_t>(lead + 1));
  } else {
    fixed = "0." + std::string(static_cast<size_t>(-lead - 1), '0') + digits;
  }
  if (fixed.size() > scientific.size()) return put(first, last, sign + scientific);
  if (d.exponent > 0) {
    char exact[400];
    std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(std::fabs(v)));
    fixed = exact;
  }
  return put(first, last, sign + fixed);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWithWord(const char* p, const char* last, const char* word) {
  for (; *word != '\0'; ++p, ++word) {
    if (p == last || (*p | 0x20) != *word) return false;
  }
  return true;
}

// The length of the longest start of [p, last) that the general format
// reads: digits with an optional point and exponent, inf, infinity, nan or
// nan(chars); 0 when there is none. No sign (the caller takes the minus).
size_t numberLength(const char* p, const char* last) {
  if (startsWithWord(p, last, "infinity")) return 8;
  if (startsWithWord(p, last, "inf")) return 3;
  if (startsWithWord(p, last, "nan")) {
    const char* q = p + 3;
    if (q != last && *q == '(') {
      const char* r = q + 1;
      while (r != last && (isDigit(*r) || std::isalpha(static_cast<unsigned char>(*r)) || *r == '_')) ++r;
      if (r != last && *r == ')') return static_cast<size_t>(r + 1 - p);
    }
    return 3;
  }
  const char* q = p;
  size_t mantissaDigits = 0;
  while (q != last && isDigit(*q)) ++q, ++mantissaDigits;
  if (q != last && *q == '.') {
    ++q;
    while (q != last && isDigit(*q)) ++q, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return 0;
  if (q != last && (*q == 'e' || *q == 'E')) {
    const char* e = q + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (e != last && isDigit(*e)) {
      while (e != last && isDigit(*e)) ++e;
      q = e;
    }
  }
  return static_cast<size_t>(q - p);
}

bool hasNonZeroDigit(const std::string& text) {
  for (char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

template <class F>
std::from_chars_result fromCharsOf(const char* first, const char* last, F& v) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  size_t length = numberLength(p, last);
  if (length == 0) return {first, std::errc::invalid_argument};
  const char* end = p + length;
  std::string text(first, end);
  F read = Limits<F>::read(text.c_str(), nullptr);
  bool finiteText = std::isdigit(static_cast<unsigned char>(*p)) || *p == '.';
  if (finiteText && (std::isinf(read) || (read == 0 && hasNonZeroDigit(text)))) {
    return {end, std::errc::result_out_of_range};
  }
  v = read;
  return {end, std::errc()};
}

}  // namespace

std::to_chars_result toChars(char* first, char* last, float v) { return toCharsOf(first, last, v); }
std::to_chars_result toChars(char* first, char* last, double v) { return toCharsOf(first, last, v); }
std::from_chars_result fromChars(const char* first, const char* last, float& v) {
  return fromCharsOf(first, last, v);
}
std::from_chars_result fromChars(const char* first, const char* last, double& v) {
  return fromCharsOf(first, last, v);
}

}  // namespace fallback

namespace {

#if defined(__cpp_lib_to_chars)
constexpr bool kStandardHasThem = true;
#else
constexpr bool kStandardHasThem = false;
#endif

template <class F>
std::to_chars_result write(char* first, char* last, F v) {
  if constexpr (kStandardHasThem) {
    return std::to_chars(first, last, v);
  } else {
    return fallback::toChars(first, last, v);
  }
}

template <class F>
std::from_chars_result read(const char* first, const char* last, F& v) {
  if constexpr (kStandardHasThem) {
    return std::from_chars(first, last, v);
  } else {
    return fallback::fromChars(first, last, v);
  }
}

}  // namespace

std::to_chars_result toChars(char* first, char* last, float v) { return write(first, last, v); }
std::to_chars_result toChars(char* first, char* last, double v) { return write(first, last, v); }
std::from_chars_result fromChars(const char* first, const char* last, float& v) { return read(first, last, v); }
std::from_chars_result fromChars(const char* first, const char* last, double& v) { return read(first, last, v); }

}  // namespace fryvale::sim
