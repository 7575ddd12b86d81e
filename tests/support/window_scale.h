#pragma once
// The windows the layout tests use and their scale factors, worked out by
// hand (landscape against 1024 x 768, upright against 768 x 1024), so that a
// wrong scale in the game cannot also move the expected places.
#include <ostream>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
// Test names in ctest say the window, not its bytes.
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }
}  // namespace engine

namespace test_support {

struct WindowScale {
  engine::Size window;
  float x, y;
};

inline constexpr WindowScale kDesignWindow{{1024, 768}, 1, 1};
inline constexpr WindowScale kWideWindow{{1920, 1080}, 1.875f, 1.40625f};
inline constexpr WindowScale kTallWindow{{1080, 1920}, 1.40625f, 1.875f};
inline constexpr WindowScale kLayoutWindows[] = {kDesignWindow, kWideWindow, kTallWindow};
// A large tablet's window, for the few places that must hold at any size.
inline constexpr WindowScale kLargeWindow{{2560, 1600}, 2.5f, 1600.0f / 768.0f};

// The factors of one of the windows above (kLargeWindow too); throws for any
// other window.
WindowScale scaleOf(engine::Size window);

// Where a design point lands in the window.
inline engine::Vec2 scaled(const WindowScale& s, float x, float y) { return {s.x * x, s.y * y}; }

// "1920x1080", for test names.
std::string windowName(const WindowScale& s);
std::string windowName(engine::Size window);

// The sizes of kLayoutWindows, for parameterised tests.
std::vector<engine::Size> layoutWindowSizes();

}  // namespace test_support
