#pragma once
// Puts right, on a copy of a damaged save, the header fields that every save
// of ours holds alike, so that one bad byte there does not hide rows that
// are intact: the magic, the fixed format fields, the page count (from the
// file's length), and our application id and layout version when only one
// of their bytes is off.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/save_store.h"

namespace engine {

// The page sizes SQLite allows, the one the header gives first (when it is
// one of them): a damaged size field is found again by trying them.
std::vector<size_t> pageSizesToTry(const std::string& bytes);

// bytes (at least a header long) with the header of a save of identity in
// pages of pageSize, padded to whole pages, marked as having no log (an
// in-memory copy cannot keep one).
std::string withRepairedHeader(std::string bytes, size_t pageSize, const SaveIdentity& identity);

}  // namespace engine
