/*
 * Formats printf-style text and sends each log line to the installed sink, to stderr, or to both.
 * log() and format() share vformat(); the sink and the echo flag are file-wide state that
 * setLogSink() replaces together.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
namespace {
LogSink g_sink;
bool g_echo = true;

std::string vformat(const char* fmt, va_list args) {
  // Measuring uses up a va_list, so the first pass runs on a copy and args stays fresh for the
  // second.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  // The extra byte holds the terminator that vsnprintf writes; the returned string leaves it out.
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), fmt, args);
  return std::string(buf.data(), static_cast<size_t>(n));
}
}  // namespace

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string line = vformat(fmt, args);
  va_end(args);
  if (g_sink) g_sink(line);
  if (g_echo || !g_sink) std::fprintf(stderr, "%s\n", line.c_str());
}

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string s = vformat(fmt, args);
  va_end(args);
  return s;
}

void setLogSink(LogSink sink, bool echoToStderr) {
  g_sink = std::move(sink);
  g_echo = g_sink ? echoToStderr : true;
}

}  // namespace engine
