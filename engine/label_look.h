#pragma once
// Everything a label's rendered text depends on, at a size in pixels. A
// backend keeps the look it last rendered a label with and renders again
// only when the label's look differs: a new label may be made at the
// address of one that is gone, so the revision alone is not enough.
#include <cstdint>
#include <string>

#include "engine/label.h"

namespace engine {

struct LabelLook {
  uint64_t revision = 0;
  std::string text, font;
  float fontSize = 0, outlineWidth = 0;
  Color4B fill, outline;
  TextAlign align = TextAlign::Center;
  Size box;  // a fixed box the text is set into; zero when none
  int pixels = 0;

  static LabelLook of(const Label& l, int pixels) {
    return {l.revision(), l.text(), l.fontFile(), l.fontSize(), l.outlineWidth(),
            l.textColor(), l.outlineColor(), l.alignment(), l.dimensions(), pixels};
  }
  // Compared field by field in place: drawing asks every frame, and a look
  // made to compare with would copy the text and font name each time.
  bool isOf(const Label& l, int pixels) const {
    return revision == l.revision() && this->pixels == pixels && fontSize == l.fontSize() &&
           outlineWidth == l.outlineWidth() && fill == l.textColor() && outline == l.outlineColor() &&
           align == l.alignment() && box == l.dimensions() && text == l.text() && font == l.fontFile();
  }
};

}  // namespace engine
