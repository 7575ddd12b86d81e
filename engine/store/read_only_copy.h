#pragma once
// Reads what a save file holds without writing to it, for the session that
// cannot save: the player still sees their progress.
#include <string>
#include <vector>

#include "engine/save_store.h"

namespace engine {

// Every entry of a Fryvale save at path; false when there is none to read.
bool readSaveReadOnly(const std::string& path, std::vector<SaveStore::Entry>& out);

}  // namespace engine
