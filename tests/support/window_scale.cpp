#include "tests/support/window_scale.h"

#include <stdexcept>

namespace test_support {

WindowScale scaleOf(engine::Size window) {
  for (const WindowScale& s : kLayoutWindows) {
    if (s.window == window) return s;
  }
  throw std::invalid_argument("no hand-worked scale for this window: " + windowName({window, 0, 0}));
}

std::string windowName(const WindowScale& s) {
  return std::to_string(static_cast<int>(s.window.width)) + "x" + std::to_string(static_cast<int>(s.window.height));
}

}  // namespace test_support
