// The runner's own floating-point text, held against the standard library's:
// the WebAssembly runner prints and reads numbers with it, so it must agree
// byte for byte with what the native runner's library does.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "tools/sim/number_format.h"

namespace fryvale::sim {
namespace {

// to_chars writes no terminating zero, so the string is cut at the returned pointer. The shortest
// form of a double takes a few dozen characters at most, far below 400.
template <class F>
std::string standardText(F v) {
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

template <class F>
std::string fallbackText(F v) {
  char buf[400];
  auto r = fallback::toChars(buf, buf + sizeof buf, v);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

// Values where the shortest form is easy to get wrong: powers of two (the
// values that round to one lie unevenly about it), the ends of the range,
// subnormals, whole numbers past the exact range, the fixed/scientific turn.
template <class F>
std::vector<F> edgeValues() {
  std::vector<F> out = {0, -F(0), 1, -1, F(0.1), F(1) / 3, F(2) / 3, F(1e-5), F(1e-4), F(1e-3), F(123e5), F(1e4),
                        F(1e5), F(12e4), std::numeric_limits<F>::max(), std::numeric_limits<F>::min(),
                        std::numeric_limits<F>::denorm_min(), std::numeric_limits<F>::epsilon(), F(1024.0 / 768)};
  // Starting 30 below min_exponent brings in subnormal powers of two; for float the lowest ones,
  // under 2^-149, round to zero. Stopping before max_exponent keeps ldexp finite.
  for (int e = std::numeric_limits<F>::min_exponent - 30; e < std::numeric_limits<F>::max_exponent; ++e) {
    out.push_back(std::ldexp(F(1), e));
    out.push_back(std::nextafter(std::ldexp(F(1), e), F(0)));
  }
  // The bound of max / 10 keeps p itself finite after the last multiplication. The product with
  // 123456789 may still overflow: for float it does from p = 1e31 on, and then the two texts are
  // compared as infinities.
  for (F p = 1; p < std::numeric_limits<F>::max() / 10; p *= 10) {
    out.push_back(p);
    out.push_back(std::nextafter(p, F(0)));
    out.push_back(std::nextafter(p, std::numeric_limits<F>::max()));
    out.push_back(F(123456789) * p);
  }
  return out;
}

// Bits must be as wide as F, or bit_cast will not compile. The ASSERTs need a void function and
// leave only this helper when they fail.
template <class Bits, class F>
void expectSameTextAsStandard(int randomCount) {
  for (F v : edgeValues<F>()) ASSERT_EQ(fallbackText(v), standardText(v)) << "edge value";
  std::mt19937_64 random(20261224);
  for (int i = 0; i < randomCount; ++i) {
    // Random bit patterns spread over all exponents, where evenly drawn values would crowd near
    // the top of the range. The fixed seed gives the same patterns on each run.
    F v = std::bit_cast<F>(static_cast<Bits>(random()));
    // Infinity and NaN have an exponent of all ones, about one float pattern in 256. They are
    // skipped because a NaN's spelling may vary with its sign and payload.
    if (!std::isfinite(v)) continue;
    ASSERT_EQ(fallbackText(v), standardText(v));
  }
  // Game-sized values: design points and times on a fine grid.
  for (int i = -200000; i <= 200000; i += 7) {
    F v = F(i) / 64;
    ASSERT_EQ(fallbackText(v), standardText(v));
    v = F(i) * F(1.0 / 60);
    ASSERT_EQ(fallbackText(v), standardText(v));
  }
}

TEST(NumberFormat, FloatsPrintAsTheStandardLibraryPrintsThem) { expectSameTextAsStandard<uint32_t, float>(100000); }

TEST(NumberFormat, DoublesPrintAsTheStandardLibraryPrintsThem) { expectSameTextAsStandard<uint64_t, double>(100000); }

TEST(NumberFormat, NonFiniteValuesAndShortBuffers) {
  EXPECT_EQ(fallbackText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(fallbackText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(fallbackText(std::numeric_limits<double>::quiet_NaN()), "nan");
  char small[3];
  // "1.875" needs five characters and the buffer has three. As with std::to_chars, the error must
  // come with a pointer to the buffer's end.
  auto r = fallback::toChars(small, small + sizeof small, 1.875);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  EXPECT_EQ(r.ptr, small + sizeof small);
}

template <class F>
void expectSameReadingAsStandard(const std::string& text) {
  // from_chars leaves its target alone on failure, so both start from a known value. A reader that
  // claimed success without storing anything would show up as -7.
  F standard = F(-7), ours = F(-7);
  auto s = std::from_chars(text.data(), text.data() + text.size(), standard);
  auto o = fallback::fromChars(text.data(), text.data() + text.size(), ours);
  EXPECT_EQ(o.ec, s.ec) << "'" << text << "'";
  // The place where reading stops matters as much as the value: "1e" must stop after the 1, and
  // "1.5abc" before the a.
  EXPECT_EQ(o.ptr - text.data(), s.ptr - text.data()) << "'" << text << "'";
  if (s.ec == std::errc() && !std::isnan(standard)) {
    using Bits = std::conditional_t<sizeof(F) == 4, uint32_t, uint64_t>;
    // Comparing bits tells -0 from 0, which == would not.
    EXPECT_EQ(std::bit_cast<Bits>(ours), std::bit_cast<Bits>(standard)) << "'" << text << "'";
  }
}

TEST(NumberFormat, ReadsWhatTheStandardLibraryReadsAndStopsWhereItStops) {
  for (const char* text :
       {"1.5", "-0", "0", "512", "-3.25", ".5", "5.", "1e5", "1E-3", "2.5e+2", "1e", "1e+", "1e-x", "+1", " 1", "",
        "-", ".", "e5", "-.", "1.5abc", "0x1p3", "1,5", "1e400", "-1e400", "1e-400", "1e-310", "1e-40", "inf", "-INF",
        "infinity", "infinit", "nan", "-nan", "nan(123)", "nan(", "340282356779733661637539395458142568448",
        "0.30000000000000004", "4.9406564584124654e-324", "123456789012345678901234567890", "00012", "1..2",
        "0.000000000000000000000000000000000000000000001"}) {
    // Each text is read at both widths because the outcome can differ: 1e-310 is too small for a
    // float but is a subnormal double.
    expectSameReadingAsStandard<float>(text);
    expectSameReadingAsStandard<double>(text);
  }
  std::mt19937 random(5);
  for (int i = 0; i < 20000; ++i) {
    double v = std::bit_cast<double>((static_cast<uint64_t>(random()) << 32) | random());
    if (!std::isfinite(v)) continue;
    expectSameReadingAsStandard<double>(standardText(v));
    expectSameReadingAsStandard<float>(standardText(static_cast<float>(v)));
  }
}

}  // namespace
}  // namespace fryvale::sim
