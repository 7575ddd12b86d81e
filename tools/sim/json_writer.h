#pragma once
// JSON text from an engine::Inspector description: one line, no spaces,
// numbers in their shortest exact form (a float prints the float it is).
#include <string>
#include <string_view>
#include <vector>

#include "engine/inspector.h"

namespace fryvale::sim {

std::string jsonNumber(float v);   // NaN and infinities print as null
std::string jsonNumber(double v);
// A JSON string of s, always valid UTF-8: well-formed UTF-8 passes as it is,
// and a byte that is not part of any (0x80..0xFF) is written as the escape
// \u0080..\u00ff of the same number. Since real characters from U+0080 up
// are never escaped, such an escape always stands for a raw byte.
std::string jsonString(std::string_view s);

class JsonWriter : public engine::Inspector {
 public:
  void value(const char* name, int v) override;
  void value(const char* name, unsigned v) override;
  void value(const char* name, float v) override;
  void value(const char* name, double v) override;
  void value(const char* name, bool v) override;
  void value(const char* name, const std::string& v) override;
  void value(const char* name, const char* v) override;
  void null(const char* name) override;
  void beginObject(const char* name) override;
  void endObject() override;
  void beginArray(const char* name) override;
  void endArray() override;
  // Already formatted JSON as one value.
  void raw(const char* name, std::string_view json);

  const std::string& text() const { return out_; }

 private:
  void key(const char* name);
  std::string out_;
  std::vector<bool> empty_;  // per open container: nothing written in it yet
};

// Passes on only the top-level values whose names were asked for (whole,
// with everything inside them) and notes which of the names never came.
class FieldFilter : public engine::Inspector {
 public:
  FieldFilter(engine::Inspector& target, std::vector<std::string> names);

  void value(const char* name, int v) override;
  void value(const char* name, unsigned v) override;
  void value(const char* name, float v) override;
  void value(const char* name, double v) override;
  void value(const char* name, bool v) override;
  void value(const char* name, const std::string& v) override;
  void value(const char* name, const char* v) override;
  void null(const char* name) override;
  void beginObject(const char* name) override;
  void endObject() override;
  void beginArray(const char* name) override;
  void endArray() override;

  std::vector<std::string> missing() const;

 private:
  bool passes(const char* name);
  bool open(const char* name);
  bool close();
  engine::Inspector& target_;
  std::vector<std::string> names_;
  std::vector<bool> seen_;
  int depth_ = 0;
  int skipping_ = 0;
};

}  // namespace fryvale::sim
