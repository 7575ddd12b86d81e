/*
 * Writes Inspector calls as JSON text and can narrow them to chosen names. JsonWriter appends each
 * value to out_ at once, while key() sets commas and names with the help of one flag per open
 * container. FieldFilter stands in front of another Inspector and forwards the wanted top-level
 * values, counting how deep it is inside passed or skipped containers. Both rely on matching begin
 * and end calls, since an end carries no name.
 */
#include "tools/sim/json_writer.h"

#include <cmath>
#include <cstdio>

#include "engine/utf8.h"
#include "tools/sim/number_format.h"

namespace fryvale::sim {
namespace {

template <class F>
std::string shortest(F v) {
  // JSON has no notation for NaN or infinity.
  if (!std::isfinite(v)) return "null";
  char buf[64];
  auto [end, ec] = toChars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "null";
  return std::string(buf, end);
}

void appendEscape(std::string& out, unsigned c) {
  // Room for the backslash, the u, four digits and the terminating zero; the callers pass single
  // bytes, so four digits are enough.
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04x", c);
  out += buf;
}

}  // namespace

std::string jsonNumber(float v) { return shortest(v); }
std::string jsonNumber(double v) { return shortest(v); }

std::string jsonString(std::string_view s) {
  std::string out = "\"";
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      size_t n = engine::utf8SequenceLength(s, i);
      if (n == 0) {
        appendEscape(out, c);
        ++i;
      } else {
        out.append(s, i, n);
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          appendEscape(out, c);
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
  return out;
}

// --- JsonWriter ---------------------------------------------------------------

void JsonWriter::key(const char* name) {
  // The outermost value has no container and gets no comma. Inside one, the first value only
  // clears the flag and later ones put a comma first: {"a":1,"b":2}.
  if (!empty_.empty()) {
    if (!empty_.back()) out_ += ',';
    empty_.back() = false;
  }
  if (name != nullptr) {
    out_ += jsonString(name);
    out_ += ':';
  }
}

void JsonWriter::value(const char* name, int v) {
  key(name);
  out_ += std::to_string(v);
}

void JsonWriter::value(const char* name, unsigned v) {
  key(name);
  out_ += std::to_string(v);
}

void JsonWriter::value(const char* name, float v) {
  key(name);
  out_ += jsonNumber(v);
}

void JsonWriter::value(const char* name, double v) {
  key(name);
  out_ += jsonNumber(v);
}

void JsonWriter::value(const char* name, bool v) {
  key(name);
  out_ += v ? "true" : "false";
}

void JsonWriter::value(const char* name, const std::string& v) {
  key(name);
  out_ += jsonString(v);
}

void JsonWriter::value(const char* name, const char* v) {
  key(name);
  // A null pointer gives the bare word null, while the text "null" would come out in quotes.
  out_ += v == nullptr ? "null" : jsonString(v);
}

void JsonWriter::null(const char* name) {
  key(name);
  out_ += "null";
}

void JsonWriter::raw(const char* name, std::string_view json) {
  key(name);
  // The text is copied unescaped, so it must be one complete JSON value.
  out_ += json;
}

void JsonWriter::beginObject(const char* name) {
  key(name);
  out_ += '{';
  // Pushed only after key() has run, because key() must work on the flag of the container around
  // this one.
  empty_.push_back(true);
}

void JsonWriter::endObject() {
  out_ += '}';
  // The flag now on top was cleared when this object began, so the next sibling gets its comma.
  if (!empty_.empty()) empty_.pop_back();
}

void JsonWriter::beginArray(const char* name) {
  key(name);
  out_ += '[';
  empty_.push_back(true);
}

void JsonWriter::endArray() {
  out_ += ']';
  if (!empty_.empty()) empty_.pop_back();
}

// --- FieldFilter ----------------------------------------------------------------

FieldFilter::FieldFilter(engine::Inspector& target, std::vector<std::string> names)
    : target_(target), names_(std::move(names)), seen_(names_.size(), false) {}

bool FieldFilter::passes(const char* name) {
  // Inside a skipped container nothing passes, and inside a passed one everything does, without a
  // look at the names. A wanted name that turns up only deeper down therefore still counts as
  // missing.
  if (skipping_ > 0) return false;
  if (depth_ > 0) return true;
  bool wanted = false;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (name != nullptr && names_[i] == name) {
      // The loop does not stop at the first match, so a name asked for twice is marked seen in
      // both places.
      seen_[i] = true;
      wanted = true;
    }
  }
  return wanted;
}

bool FieldFilter::open(const char* name) {
  if (!passes(name)) {
    // Containers inside a skipped one are counted too, so that their ends match: a skipped object
    // holding an array takes skipping_ through 1, 2, 1, 0.
    ++skipping_;
    return false;
  }
  ++depth_;
  return true;
}

bool FieldFilter::close() {
  // Nothing passes inside a skipped container, so while skipping_ is above 0 the innermost open
  // one is a skipped one.
  if (skipping_ > 0) {
    --skipping_;
    return false;
  }
  --depth_;
  return true;
}

// Meaningful only after the whole description has gone through the filter; until then, names still
// to come are listed as well. The order is that of the request.
std::vector<std::string> FieldFilter::missing() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (!seen_[i]) out.push_back(names_[i]);
  }
  return out;
}

void FieldFilter::value(const char* name, int v) {
  if (passes(name)) target_.value(name, v);
}
void FieldFilter::value(const char* name, unsigned v) {
  if (passes(name)) target_.value(name, v);
}
void FieldFilter::value(const char* name, float v) {
  if (passes(name)) target_.value(name, v);
}
void FieldFilter::value(const char* name, double v) {
  if (passes(name)) target_.value(name, v);
}
void FieldFilter::value(const char* name, bool v) {
  if (passes(name)) target_.value(name, v);
}
void FieldFilter::value(const char* name, const std::string& v) {
  if (passes(name)) target_.value(name, v);
}
void FieldFilter::value(const char* name, const char* v) {
  if (passes(name)) target_.value(name, v);
}
void FieldFilter::null(const char* name) {
  if (passes(name)) target_.null(name);
}
void FieldFilter::beginObject(const char* name) {
  if (open(name)) target_.beginObject(name);
}
void FieldFilter::endObject() {
  // The target gets an end only for a container whose beginning it got, which keeps its own
  // nesting balanced.
  if (close()) target_.endObject();
}
void FieldFilter::beginArray(const char* name) {
  if (open(name)) target_.beginArray(name);
}
void FieldFilter::endArray() {
  if (close()) target_.endArray();
}

}  // namespace fryvale::sim
