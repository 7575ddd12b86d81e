/*
 * Reads one JSON value into a Json tree by recursive descent, and checks bytes for strict UTF-8. A
 * single cursor moves forward through the text; the object and array branches call back into the
 * value reader for what they hold, and a false anywhere travels straight up to parseJson. Lookups
 * on the finished tree are linear scans that keep the members in written order. The UTF-8 check
 * stands apart from the parsing, so a caller who needs both must ask for both.
 */
#include "tests/sim/json_reader.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace fryvale::testing {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  bool whole(Json& out) {
    if (!value(out)) return false;
    space();
    return i_ == s_.size();
  }

 private:
  void space() {
    while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
  }
  // Moves the cursor only on a full match, so value() can try one word after another from the same
  // place. Near the end substr gives a shorter piece, which simply compares unequal.
  bool literal(std::string_view w) {
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  bool string(std::string& out) {
    if (i_ >= s_.size() || s_[i_] != '"') return false;
    ++i_;
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c == '\\') {
        if (i_ >= s_.size()) return false;
        char e = s_[i_++];
        switch (e) {
          case 'n': out += '\n'; break;
          case 't': out += '\t'; break;
          case 'r': out += '\r'; break;
          case 'u': {
            if (i_ + 4 > s_.size()) return false;
            unsigned code = 0;
            std::from_chars(s_.data() + i_, s_.data() + i_ + 4, code, 16);
            out += static_cast<char>(code);
            i_ += 4;
            break;
          }
          default: out += e;
        }
      } else {
        out += c;
      }
    }
    if (i_ >= s_.size()) return false;
    ++i_;
    return true;
  }
  bool value(Json& out) {
    space();
    if (i_ >= s_.size()) return false;
    char c = s_[i_];
    if (c == '{') {
      out.type = Json::Type::Object;
      ++i_;
      space();
      // The empty object is settled here because the loop below demands a key on each pass; that
      // is also why a comma before the closing brace fails.
      if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
      while (true) {
        space();
        std::string key;
        if (!string(key)) return false;
        space();
        if (i_ >= s_.size() || s_[i_++] != ':') return false;
        Json v;
        if (!value(v)) return false;
        out.members.emplace_back(std::move(key), std::move(v));
        space();
        if (i_ >= s_.size()) return false;
        if (s_[i_] == ',') { ++i_; continue; }
        if (s_[i_] == '}') return ++i_, true;
        return false;
      }
    }
    if (c == '[') {
      out.type = Json::Type::Array;
      ++i_;
      space();
      if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
      while (true) {
        Json v;
        if (!value(v)) return false;
        out.items.push_back(std::move(v));
        space();
        if (i_ >= s_.size()) return false;
        if (s_[i_] == ',') { ++i_; continue; }
        if (s_[i_] == ']') return ++i_, true;
        return false;
      }
    }
    if (c == '"') {
      out.type = Json::Type::String;
      return string(out.text);
    }
    if (literal("true")) { out.type = Json::Type::Bool; out.boolean = true; return true; }
    if (literal("false")) { out.type = Json::Type::Bool; return true; }
    // Null sets nothing and relies on out being freshly built, as false does for its boolean.
    if (literal("null")) return true;
    size_t start = i_;
    while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '-' ||
                              s_[i_] == '+' || s_[i_] == '.' || s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
    }
    if (i_ == start) return false;
    out.type = Json::Type::Number;
    out.text = std::string(s_.substr(start, i_ - start));
    // The loop above gathers characters loosely; the real check is that from_chars uses all of
    // them. For "1-2" it stops after the 1, so end falls short and the value is refused.
    auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + i_, out.number);
    return ec == std::errc() && end == s_.data() + i_;
  }

  std::string_view s_;
  size_t i_ = 0;
};

}  // namespace

bool Json::has(std::string_view key) const {
  for (const auto& [k, v] : members) {
    if (k == key) return true;
  }
  return false;
}

// An absent key gives a shared null, so lookups can be chained, but its number reads 0 and its
// text is empty, just like real values. With duplicate keys the first one wins.
const Json& Json::operator[](std::string_view key) const {
  static const Json none;
  for (const auto& [k, v] : members) {
    if (k == key) return v;
  }
  return none;
}

std::vector<std::string> Json::keys() const {
  std::vector<std::string> k;
  for (const auto& m : members) k.push_back(m.first);
  return k;
}

bool parseJson(std::string_view text, Json& out) { return Reader(text).whole(out); }

bool isUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) return false;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. For E2 82 AC the code grows from 2 to 0x82 to 0x20AC.
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // C0 AF decodes to 0x2F, below the 0x80 that two bytes must reach, so it is refused as
    // overlong.
    if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

}  // namespace fryvale::testing
