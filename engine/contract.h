#pragma once
// Contract checks: a broken rule of the engine's use is a bug in the caller.
// The player's build logs it and carries on safely; the sanitizer build
// aborts, so the tests cannot miss it.
namespace engine {

// True when ok; otherwise logs the formatted line and, when contracts are
// fatal, aborts.
bool contractHolds(bool ok, const char* format, ...) __attribute__((format(printf, 2, 3)));

// True in the sanitizer build.
bool contractsAreFatal();

}  // namespace engine
