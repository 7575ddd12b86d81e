/*
 * Keeps one canvas on the page for each label drawn and renders it again only when the label's
 * look or its font size in pixels changes. canvasFor stamps an entry with the current frame, and
 * endFrame drops those whose stamp is too old. Entries are keyed by the label's address, which is
 * not followed later, so a destroyed label's canvas simply ages out.
 */
#include "engine/web/label_canvases.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/web/web_calls.h"

namespace engine::web {
namespace {

std::string css(Color4B c) {
  // CSS takes alpha from 0 to 1: 128 becomes 0.5020.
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

LabelCanvases::~LabelCanvases() {
  for (auto& [label, e] : entries_) fv_drop(e.canvas);
}

int LabelCanvases::canvasFor(const Label& label, float pixelsPerPoint, int* pixelWidth) {
  // A 12.4-point font at 2 pixels per point gives 24.8, rounded to 25; tiny sizes stop at 1.
  int pixels = std::max(1, static_cast<int>(std::lround(label.fontSize() * pixelsPerPoint)));
  Entry& e = entries_[&label];
  e.lastDrawn = frame_;
  if (!e.look.isOf(label, pixels)) render(e, LabelLook::of(label, pixels), pixelsPerPoint);
  if (pixelWidth != nullptr) *pixelWidth = e.width;
  return e.canvas;
}

void LabelCanvases::render(Entry& e, LabelLook look, float pixelsPerPoint) {
  int pixels = look.pixels;
  e.look = std::move(look);
  const LabelLook& l = e.look;
  // The look is stored before this return, so an empty label is not rendered anew at each draw.
  if (l.text.empty()) {
    fv_drop(e.canvas);
    e.canvas = 0;
    e.width = 0;
    return;
  }
  float outline = 0;
  // Rounded to whole pixels but at least 1, so a thin outline such as 0.3 does not vanish.
  if (l.outlineWidth > 0) outline = std::max(1.0f, std::round(l.outlineWidth * pixelsPerPoint));
  bool boxed = l.box.width > 0 && l.box.height > 0;
  e.canvas = fv_label(e.canvas, l.text.c_str(), l.font.c_str(), static_cast<float>(pixels), css(l.fill).c_str(),
                      css(l.outline).c_str(), outline, alignCode(l.align), boxed ? l.box.width * pixelsPerPoint : 0,
                      boxed ? l.box.height * pixelsPerPoint : 0);
  e.width = fv_label_width(e.canvas);
}

void LabelCanvases::endFrame() {
  ++frame_;
  // Old entries are looked for on every 60th frame only, so one may outlast its limit by up to 59
  // frames.
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastDrawn > kForgetAfterFrames) {
      fv_drop(it->second.canvas);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::web
