#pragma once
// Label sizes from the page's own text layout, in the same fonts the labels
// are drawn with (loaded before the game starts).
#include "engine/backend.h"

namespace engine::web {

class WebTextMeasurer : public TextMeasurer {
 public:
  Size measure(const std::string& text, const std::string& fontFile, float fontSize) override;
};

}  // namespace engine::web
