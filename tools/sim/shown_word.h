#pragma once
// A word of a scenario as a message shows it: the input may hold terminal
// escape sequences, bytes that are not text, or megabytes in one word, and
// the message goes to a terminal. Control bytes and bytes that are not
// UTF-8 are written as \xNN (C1 controls as \u0080..\u009f), and a long word
// is cut, its length in bytes said.
#include <cstddef>
#include <string>
#include <string_view>

namespace fryvale::sim {

// Words up to this many bytes are shown whole; longer ones by their first
// kShownPrefixBytes.
inline constexpr size_t kLongestShownWord = 64;
inline constexpr size_t kShownPrefixBytes = 32;

std::string shownWord(std::string_view word);

}  // namespace fryvale::sim
