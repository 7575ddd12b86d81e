#pragma once
// Every key of the save store at one moment, for comparing before and after.
#include <map>
#include <string>

namespace engine {
class SaveStore;
}

namespace fryvale::campaign {

struct SaveImage {
  std::map<std::string, int> ints;
  std::map<std::string, bool> flags;

  static SaveImage of(engine::SaveStore& store);
  int getInt(const std::string& key) const;  // absent: 0, as the store reads it
};

}  // namespace fryvale::campaign
