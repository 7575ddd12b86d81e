/*
 * Copies a word character by character, writing out as codes what a terminal might obey or could
 * not show.
 */
#include "tools/sim/shown_word.h"

#include <cstdio>

#include "engine/utf8.h"

namespace fryvale::sim {
namespace {

constexpr unsigned char kDelete = 0x7f;
constexpr unsigned char kFirstPrintable = 0x20;

void escapeByte(std::string& out, unsigned char b) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02x", b);
  out += hex;
}

// U+0080..U+009F, which some terminals take as commands.
bool isC1Control(std::string_view s, size_t i, size_t length) {
  return length == 2 && static_cast<unsigned char>(s[i]) == 0xc2 && static_cast<unsigned char>(s[i + 1]) <= 0x9f;
}

}  // namespace

std::string shownWord(std::string_view word) {
  // The limits count bytes of the input, not of the result: 64 control bytes are shown whole as
  // 256 characters, while 65 letters become 32 and "... (65 bytes)".
  const bool cut = word.size() > kLongestShownWord;
  const std::string_view shown = cut ? word.substr(0, kShownPrefixBytes) : word;
  std::string out;
  for (size_t i = 0; i < shown.size();) {
    const auto b = static_cast<unsigned char>(shown[i]);
    const size_t length = engine::utf8SequenceLength(shown, i);
    if (b < kFirstPrintable || b == kDelete || length == 0) {
      escapeByte(out, b);
      // Steps one byte, as length may be 0 and the loop would stand still.
      ++i;
    } else if (isC1Control(shown, i, length)) {
      char code[8];
      // In this range the second byte equals the code point: c2 85 is U+0085.
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(shown[i + 1]));
      out += code;
      i += length;
    } else {
      out.append(shown.substr(i, length));
      i += length;
    }
  }
  if (cut) out += "... (" + std::to_string(word.size()) + " bytes)";
  return out;
}

}  // namespace fryvale::sim
