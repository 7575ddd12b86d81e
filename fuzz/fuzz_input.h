#pragma once
// Shared by the fuzz targets: the readers under test take file paths, so each
// input is written to a file of its own in a private folder first.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The file now holding the input; the same path for every input of a run.
const std::string& inputFile(const uint8_t* data, size_t size);
// A private folder for the run, removed at exit.
const std::string& runFolder();

}  // namespace fuzz
