#pragma once
// One value of the store and the cross-type read rules both stores share:
// an integer read as a boolean is true when nonzero, a boolean read as an
// integer is 0 or 1.
#include <cstdint>
#include <cstring>

#include "engine/save_store.h"
#include "engine/store/save_layout.h"

namespace engine {

struct StoredValue {
  SaveStore::Type type;
  int32_t value;

  static StoredValue ofBool(bool b) { return {SaveStore::Type::Bool, b ? 1 : 0}; }
  static StoredValue ofInt(int32_t i) { return {SaveStore::Type::Int, i}; }

  bool asBool() const { return value != 0; }
  int32_t asInt() const { return type == SaveStore::Type::Bool ? (value != 0 ? 1 : 0) : value; }
};

inline const char* typeName(SaveStore::Type type) {
  return type == SaveStore::Type::Bool ? save_layout::kTypeBool : save_layout::kTypeInt;
}

// Anything but "bool" reads as an integer, so an odd row never hides a value.
inline SaveStore::Type typeFromName(const char* name) {
  return name != nullptr && std::strcmp(name, save_layout::kTypeBool) == 0 ? SaveStore::Type::Bool
                                                            : SaveStore::Type::Int;
}

}  // namespace engine
