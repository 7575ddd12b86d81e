#include "engine/web/web_text_measurer.h"

#include "engine/web/web_calls.h"

namespace engine::web {
namespace {
// Measured at twice the size, as the desktop does, and answered in points.
constexpr float kMeasureScale = 2;
}  // namespace

Size WebTextMeasurer::measure(const std::string& text, const std::string& fontFile, float fontSize) {
  float width = 0, height = 0;
  fv_measure(text.c_str(), fontFile.c_str(), fontSize * kMeasureScale, &width, &height);
  return Size(width / kMeasureScale, height / kMeasureScale);
}

}  // namespace engine::web
