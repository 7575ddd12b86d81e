/*
 * Measures text with the font that fonts_ holds for the file, one line at a time, and returns the
 * widest line and the total height in points.
 */
#include "engine/sdl/ttf_text_measurer.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/sdl/font_cache.h"

namespace engine::sdl {
namespace {
// Measured at twice the size: rounding the font size to whole pixels matters
// less, and the answer is in points.
constexpr float kMeasureScale = 2;
}  // namespace

Size TtfTextMeasurer::measure(const std::string& text, const std::string& fontFile, float fontSize) {
  std::string path = Director::instance().textureCache().pathFor(fontFile);
  // A size of 12.3 is measured at 25 pixels, which stands for 12.5 points. The lower bound keeps
  // tiny sizes from rounding to 0.
  int pixels = std::max(1, static_cast<int>(std::lround(fontSize * kMeasureScale)));
  TTF_Font* font = fonts_.font(path, pixels);
  if (font == nullptr) return approximateTextSize(text, fontSize);
  int widest = 0, lines = 0;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    // Empty lines add height but no width, so text ending in a newline counts one line more.
    ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Three lines take one font height plus two line skips.
  int height = TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font);
  return Size(static_cast<float>(widest) / kMeasureScale, static_cast<float>(height) / kMeasureScale);
}

}  // namespace engine::sdl
