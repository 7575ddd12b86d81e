#pragma once
// Whether this test program was built with AddressSanitizer: some tests run
// fewer rounds there, or leave out a library that the sanitizer cannot
// follow. Shared by every test program.

namespace test_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
inline constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace test_support
