#pragma once
// Text in a TrueType font. The backend renders the text when it changes
// (revision) and caches it; content size comes from the backend's measurer.
#include <string>

#include "engine/node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Label : public Node {
 public:
  static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                       TextAlign align = TextAlign::Center);

  void setString(const std::string& text);
  const std::string& text() const { return text_; }
  const std::string& fontFile() const { return font_; }
  float fontSize() const { return fontSize_; }
  // A fixed box for the text: it wraps at the box's width and is set from
  // the box's top; the content size is the box. Zero: sized by the text.
  void setDimensions(Size box);
  Size dimensions() const { return dimensions_; }
  bool hasDimensions() const { return dimensions_.width > 0 && dimensions_.height > 0; }
  void setAlignment(TextAlign a) { align_ = a; ++revision_; }
  TextAlign alignment() const { return align_; }

  void setTextColor(Color4B c) { textColor_ = c; ++revision_; }
  Color4B textColor() const { return textColor_; }
  void enableOutline(Color4B color, float width);
  Color4B outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }

  // Bumped whenever anything that changes the rendered text changes.
  uint64_t revision() const { return revision_; }

  const char* typeName() const override { return "Label"; }
  void inspect(Inspector& out) const override;

 private:
  Label();
  void measure();

  std::string text_;
  std::string font_;
  float fontSize_ = 12;
  TextAlign align_ = TextAlign::Center;
  Size dimensions_;
  Color4B textColor_;
  Color4B outlineColor_{0, 0, 0, 0};
  float outlineWidth_ = 0;
  uint64_t revision_ = 1;
};

}  // namespace engine
