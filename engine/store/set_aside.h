#pragma once
// Moves a damaged save out of the way, keeping it for whoever wants to look
// at it: "<file>.corrupt-<UTC timestamp>".
#include <string>

namespace engine {

// Renames path (and its write-ahead log) aside. Returns the new name, or ""
// with error set when the file could not be moved.
std::string setAside(const std::string& path, std::string& error);

}  // namespace engine
