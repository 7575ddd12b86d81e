/*
 * Looks window sizes up among the header's hand-worked entries and builds test names from them; a
 * size with no entry throws rather than getting a computed factor, so a new test window needs its
 * entry first.
 */
#include "tests/support/window_scale.h"

#include <stdexcept>

namespace test_support {

WindowScale scaleOf(engine::Size window) {
  for (const WindowScale& s : kLayoutWindows) {
    if (s.window == window) return s;
  }
  if (kLargeWindow.window == window) return kLargeWindow;
  throw std::invalid_argument("no hand-worked scale for this window: " + windowName(window));
}

std::string windowName(const WindowScale& s) { return windowName(s.window); }

std::string windowName(engine::Size window) {
  return std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height));
}

std::vector<engine::Size> layoutWindowSizes() {
  std::vector<engine::Size> sizes;
  for (const WindowScale& s : kLayoutWindows) sizes.push_back(s.window);
  return sizes;
}

}  // namespace test_support
