// Labels through SDL_ttf: the fill and the outline are both drawn, the text
// sits inside the size the measurer gave, and the text is rendered once per
// change rather than per frame (never for a label that is not drawn).
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing_fixture.h"
#include "engine/label.h"

namespace fryvale::testing {
namespace {

struct Counts {
  int fill = 0, outline = 0;
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;  // of anything not black
};

Counts count(const engine::sdl::FramePixels& p, SDL_Color fill, SDL_Color outline) {
  Counts c;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      SDL_Color px = p.at(x, y);
      if (near(px, fill, 40)) ++c.fill;
      if (near(px, outline, 40)) ++c.outline;
      if (!near(px, kBlack, 8)) {
        c.minX = std::min(c.minX, x);
        c.maxX = std::max(c.maxX, x);
        c.minY = std::min(c.minY, y);
        c.maxY = std::max(c.maxY, y);
      }
    }
  }
  return c;
}

class LabelDrawing : public DrawingTest {
 protected:
  engine::Label* addLabel(const std::string& text) {
    auto* label = engine::Label::create(text, fontPath(), 48, engine::TextAlign::Center);
    label->setTextColor(engine::Color4B{255, 0, 0, 255});
    label->setPosition(200, 150);
    root()->addChild(label);
    return label;
  }
};

TEST_F(LabelDrawing, AnOutlinedLabelDrawsItsFillAndItsOutline) {
  auto* label = addLabel("HOT");
  label->enableOutline(engine::Color4B{0, 0, 255, 255}, 3);
  Counts c = count(draw(), kRed, kBlue);
  EXPECT_GT(c.fill, 200);
  EXPECT_GT(c.outline, 200);
}

TEST_F(LabelDrawing, APlainLabelHasNoOutline) {
  addLabel("HOT");
  Counts c = count(draw(), kRed, kBlue);
  EXPECT_GT(c.fill, 200);
  EXPECT_EQ(c.outline, 0);
}

TEST_F(LabelDrawing, TheTextFillsTheSizeTheMeasurerGave) {
  auto* label = addLabel("1000");
  label->enableOutline(engine::Color4B{0, 0, 255, 255}, 2);
  engine::Size s = label->contentSize();
  Counts c = count(draw(), kRed, kBlue);
  ASSERT_GE(c.maxX, 0);
  // Centred at (200, 150): the drawn text keeps inside the box, and spans most of its width.
  float left = 200 - s.width / 2, right = 200 + s.width / 2;
  float top = 300 - (150 + s.height / 2), bottom = 300 - (150 - s.height / 2);
  EXPECT_GE(c.minX, left - 1);
  EXPECT_LE(c.maxX, right + 1);
  EXPECT_GE(c.minY, top - 1);
  EXPECT_LE(c.maxY, bottom + 1);
  EXPECT_GT(c.maxX - c.minX, 0.7f * s.width);
}

TEST_F(LabelDrawing, TextIsRenderedWhenItChangesNotEveryFrame) {
  auto* label = addLabel("12");
  const auto& labels = frame().renderer().labels();
  for (int i = 0; i < 5; ++i) draw();
  EXPECT_EQ(labels.renders(), 1);
  label->setString("13");
  for (int i = 0; i < 5; ++i) draw();
  EXPECT_EQ(labels.renders(), 2);
  label->setString("13");  // the same text again changes nothing
  label->setPosition(100, 100);
  draw();
  EXPECT_EQ(labels.renders(), 2);
  label->setTextColor(engine::Color4B{0, 255, 0, 255});
  draw();
  EXPECT_EQ(labels.renders(), 3);
}

TEST_F(LabelDrawing, ALabelNeverDrawnIsNeverRendered) {
  auto* hidden = addLabel("hidden");
  hidden->setVisible(false);
  auto* parked = addLabel("parked");
  parked->setPosition(5000, 5000);
  for (int i = 0; i < 3; ++i) draw();
  EXPECT_EQ(frame().renderer().labels().renders(), 0);
  hidden->setVisible(true);
  draw();
  EXPECT_EQ(frame().renderer().labels().renders(), 1);
}

// A label with a fixed box: wrapped at the box's width, set from its top,
// and a word wider than the box overhangs both sides evenly, never split.
TEST_F(LabelDrawing, ABoxedLabelWrapsFromTheTopWithoutSplittingWords) {
  auto* label = addLabel("No More Update");
  label->setDimensions(engine::Size(100, 260));
  EXPECT_EQ(label->contentSize(), engine::Size(100, 260));
  Counts c = count(draw(), kRed, kBlue);
  ASSERT_GE(c.maxX, 0);
  // The box spans y 20..280 of the frame (centred on 150, y down); the
  // first line starts at its top.
  EXPECT_GE(c.minY, 20);
  EXPECT_LT(c.minY, 20 + 0.3f * 48);
  // Three lines of 48-point text, one above the other.
  EXPECT_GT(c.maxY - c.minY, 2.5f * 48 * 0.9f);
  EXPECT_LT(c.maxY, 280);
  // "Update" is wider than 100 points: it overhangs on both sides alike.
  EXPECT_LT(c.minX, 150);
  EXPECT_GT(c.maxX, 250);
  EXPECT_NEAR((c.minX + c.maxX) / 2.0, 200, 3);
}

}  // namespace
}  // namespace fryvale::testing
