#pragma once
// Label sizes from the real fonts, so that what the game lays out is what
// the renderer draws. A font that cannot be opened falls back to the
// engine's approximation.
#include "engine/backend.h"

namespace engine::sdl {

class FontCache;

class TtfTextMeasurer : public TextMeasurer {
 public:
  explicit TtfTextMeasurer(FontCache& fonts) : fonts_(fonts) {}
  Size measure(const std::string& text, const std::string& fontFile, float fontSize) override;

 private:
  FontCache& fonts_;
};

}  // namespace engine::sdl
