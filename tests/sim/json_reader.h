#pragma once
// Just enough JSON reading to look into the runner's dumps.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fryvale::testing {

struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // strings, and a number as it was written
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;  // in their order

  bool has(std::string_view key) const;
  // A null value when absent.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t i) const { return items.at(i); }
  std::vector<std::string> keys() const;
};

// False when text is not one whole JSON value.
bool parseJson(std::string_view text, Json& out);

// True when text is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF), as strict JSON readers demand.
bool isUtf8(std::string_view text);

}  // namespace fryvale::testing
