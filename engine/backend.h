#pragma once
// What a backend plugs into the director: a renderer that draws a frame at
// the end of each step, and a measurer for label text.
#include <string>

#include "engine/math.h"

namespace engine {

class Director;
class Label;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the current frame: the running scene (and the transition veil).
  virtual void drawFrame(Director& director) = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Size in points of text in the font at the size.
  virtual Size measure(const std::string& text, const std::string& fontFile, float fontSize) = 0;
};

// The headless approximation: monospaced-ish, deterministic.
Size approximateTextSize(const std::string& text, float fontSize);

}  // namespace engine
