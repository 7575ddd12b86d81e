#pragma once
// Debug log: printf-style lines to stderr. Tests and the scenario runner
// install a sink to capture every line in order.
#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

// Formats and emits one line (no trailing newline needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf-style formatting into a std::string (the engine's "formatted string").
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; an empty sink restores plain stderr output.
// While a sink is installed, lines still go to stderr only if echoToStderr is true.
void setLogSink(LogSink sink, bool echoToStderr = false);

}  // namespace engine
