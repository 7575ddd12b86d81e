/*
 * Copies a save store's entries into two maps, one for bools and one for the other types, so the
 * image stays as it was while the store changes.
 */
#include "tools/campaign/save_image.h"

#include "engine/save_store.h"

namespace fryvale::campaign {

SaveImage SaveImage::of(engine::SaveStore& store) {
  SaveImage image;
  for (const engine::SaveStore::Entry& e : store.entries()) {
    if (e.type == engine::SaveStore::Type::Bool) {
      image.flags[e.key] = e.value != 0;
    } else {
      image.ints[e.key] = e.value;
    }
  }
  return image;
}

// A bool key reads as 0 here, since its value is in flags.
int SaveImage::getInt(const std::string& key) const {
  auto it = ints.find(key);
  return it == ints.end() ? 0 : it->second;
}

}  // namespace fryvale::campaign
