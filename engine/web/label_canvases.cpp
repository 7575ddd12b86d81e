/*
 * Turns a label's look into one call to the page and keeps the resulting canvas handle with its
 * width. paint converts points to pixels and drop gives the canvas back.
 */
#include "engine/web/label_canvases.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/web/web_calls.h"

namespace engine::web {
namespace {

// CSS wants alpha from 0 to 1 while the colour holds a byte: 128 becomes 0.5020.
std::string css(Color4B c) {
  return format("rgba(%d,%d,%d,%.4f)", c.r, c.g, c.b, static_cast<double>(c.a) / 255.0);
}

int alignCode(TextAlign a) {
  switch (a) {
    case TextAlign::Left: return 0;
    case TextAlign::Right: return 2;
    case TextAlign::Center: break;
  }
  return 1;
}

}  // namespace

void LabelCanvases::drop(Picture& picture) {
  if (picture.canvas != 0) fv_drop(picture.canvas);
  picture = Picture{};
}

LabelCanvases::Picture LabelCanvases::paint(const Label&, const LabelLook& l, float pixelsPerPoint) {
  float outline = 0;
  // Any outline keeps at least one pixel: 0.2 points at 2 pixels per point round to 0, then rise
  // to 1.
  if (l.outlineWidth > 0) outline = std::max(1.0f, std::round(l.outlineWidth * pixelsPerPoint));
  bool boxed = l.box.width > 0 && l.box.height > 0;
  Picture p;
  p.canvas = fv_label(0, l.text.c_str(), l.font.c_str(), static_cast<float>(l.pixels), css(l.fill).c_str(),
                      css(l.outline).c_str(), outline, alignCode(l.align), boxed ? l.box.width * pixelsPerPoint : 0,
                      boxed ? l.box.height * pixelsPerPoint : 0);
  p.width = fv_label_width(p.canvas);
  return p;
}

}  // namespace engine::web
