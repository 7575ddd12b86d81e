/*
 * Splits the text at its first 'x' and reads both sides by the same rule, stopping at the first
 * bad one.
 */
#include "tools/sim/window_size.h"

#include <charconv>
#include <cstdint>

#include "tools/sim/shown_word.h"

namespace fryvale::sim {

bool parseWindowSize(std::string_view text, int& width, int& height, std::string& reason) {
  const std::string range = std::to_string(kMinWindowPoints) + ".." + std::to_string(kMaxWindowPoints);
  // A second 'x' stays in the height: "800x600x2" leaves "600x2", which is no whole number.
  size_t x = text.find('x');
  if (x == std::string_view::npos) {
    reason = "--size wants WxH, two whole numbers " + range + ", not '" + shownWord(text) + "'";
    return false;
  }
  // On false the width may already be written, as with "1024x5", so callers must not use either
  // side then.
  int* sides[] = {&width, &height};
  std::string_view parts[] = {text.substr(0, x), text.substr(x + 1)};
  for (int i = 0; i < 2; ++i) {
    std::string_view part = parts[i];
    int64_t v = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // An overflowing number still counts as whole, so it is reported as out of range.
    bool whole = ec != std::errc::invalid_argument && end == part.data() + part.size() && !part.empty();
    if (!whole) {
      reason = "--size wants WxH, two whole numbers " + range + ", not '" + shownWord(text) + "'";
      return false;
    }
    if (ec == std::errc::result_out_of_range || v < kMinWindowPoints || v > kMaxWindowPoints) {
      reason = "--size: " + std::string(i == 0 ? "width " : "height ") + shownWord(part) +
               " is out of range " + range;
      return false;
    }
    *sides[i] = static_cast<int>(v);
  }
  return true;
}

}  // namespace fryvale::sim
