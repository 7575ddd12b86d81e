#pragma once
// std::to_chars and std::from_chars for floating point, and a fallback of
// our own where the standard library lacks them (emscripten's libc++). The
// fallback writes the same shortest exact text and reads the same way, so
// the dumps of the native runner and the WebAssembly one compare byte for
// byte.
#include <charconv>

namespace fryvale::sim {

std::to_chars_result toChars(char* first, char* last, float v);
std::to_chars_result toChars(char* first, char* last, double v);
std::from_chars_result fromChars(const char* first, const char* last, float& v);
std::from_chars_result fromChars(const char* first, const char* last, double& v);

// Built in every build, so that its test can hold it against the standard
// library's where that has them.
namespace fallback {
std::to_chars_result toChars(char* first, char* last, float v);
std::to_chars_result toChars(char* first, char* last, double v);
std::from_chars_result fromChars(const char* first, const char* last, float& v);
std::from_chars_result fromChars(const char* first, const char* last, double& v);
}  // namespace fallback

}  // namespace fryvale::sim
