/*
 * Installs an engine log sink that appends each line to lines_, and replaces it with an empty sink
 * on destruction.
 */
#include "tests/support/log_capture.h"

#include "engine/log.h"

namespace test_support {

LogCapture::LogCapture() {
  engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { engine::setLogSink({}); }

int LogCapture::countContaining(const std::string& text) const {
  int n = 0;
  for (const std::string& line : lines_) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace test_support
