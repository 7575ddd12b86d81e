#pragma once
// Well-formed UTF-8, as JSON readers and SQLite text expect it.
#include <cstddef>
#include <string_view>

namespace engine {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when the
// byte there starts none (a stray continuation, an overlong form, a
// surrogate, a code point past U+10FFFF, or a sequence cut short).
size_t utf8SequenceLength(std::string_view s, size_t i);

bool isWellFormedUtf8(std::string_view s);

}  // namespace engine
