/*
 * Builds text nodes and keeps their content size in step with what they show. The setters that can
 * alter the size store the new value, bump the revision that marks rendered text as stale, and
 * then call measure(). That picks the fixed box first, then the director's measurer, then a rough
 * estimate.
 */
#include "engine/label.h"

#include "engine/backend.h"
#include "engine/director.h"
#include "engine/inspector.h"

namespace engine {

// At size 10 a five-glyph text comes out 30 by 12. A newline counts as a glyph and adds no height.
Size approximateTextSize(const std::string& text, float fontSize) {
  size_t glyphs = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++glyphs;  // count UTF-8 lead bytes only
  }
  return Size(0.6f * fontSize * static_cast<float>(glyphs), 1.2f * fontSize);
}

Label::Label() { anchor_ = Vec2(0.5f, 0.5f); }

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize, TextAlign align) {
  auto* l = new Label();
  l->text_ = text;
  l->font_ = fontFile;
  l->fontSize_ = fontSize;
  l->align_ = align;
  l->measure();
  return static_cast<Label*>(Director::instance().poolNode(l));
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  ++revision_;
  measure();
}

void Label::enableOutline(Color4B color, float width) {
  outlineColor_ = color;
  outlineWidth_ = width;
  ++revision_;
  measure();
}

void Label::setDimensions(Size box) {
  dimensions_ = box;
  ++revision_;
  measure();
}

void Label::measure() {
  if (hasDimensions()) {
    setContentSize(dimensions_);
    return;
  }
  TextMeasurer* m = Director::instance().textMeasurer();
  Size s = m != nullptr ? m->measure(text_, font_, fontSize_) : approximateTextSize(text_, fontSize_);
  // The outline grows outward on both sides, so a width of 2 adds 4 to each dimension.
  if (outlineWidth_ > 0) s = Size(s.width + 2 * outlineWidth_, s.height + 2 * outlineWidth_);
  setContentSize(s);
}

void Label::inspect(Inspector& out) const {
  out.value("text", text_);
  Node::inspect(out);
}

}  // namespace engine
