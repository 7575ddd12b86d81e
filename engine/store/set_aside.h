#pragma once
// Keeps a damaged save for whoever wants to look at it, under
// "<file>.corrupt-<UTC timestamp>", and empties the file itself for a fresh
// save. The file stays the same file, so the running game keeps owning it.
#include <string>

namespace engine {

// Copies path (and its log) aside, then empties path. Returns the new name,
// or "" with error set when the copy could not be made or path not emptied.
std::string setAside(const std::string& path, std::string& error);

}  // namespace engine
