#pragma once
// Real files for the engine tests: temporary folders, PNG pictures of a given
// size, text files, and the engine log as it was written.
#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine_test {

using test_support::LogCapture;
using test_support::TempDir;

// Writes a valid grey PNG of the given pixel size.
void writePng(const std::string& path, int width, int height);
void writeText(const std::string& path, const std::string& text);

}  // namespace engine_test
