#pragma once
// Rendered label text, one canvas of the page per label. A label's text is
// rendered the first time it is drawn and again only when the label changes
// (its revision) or the frame's pixel density does, never per frame. Labels
// not drawn for a while are let go.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/label.h"
#include "engine/label_look.h"

namespace engine::web {

class LabelCanvases {
 public:
  LabelCanvases() = default;
  ~LabelCanvases();
  LabelCanvases(const LabelCanvases&) = delete;
  LabelCanvases& operator=(const LabelCanvases&) = delete;

  // The canvas handle of the label's text at pixelsPerPoint, 0 when there
  // is nothing to draw; *pixelWidth, when asked, is its width in pixels.
  int canvasFor(const Label& label, float pixelsPerPoint, int* pixelWidth = nullptr);
  // Called once a frame: forgets the labels not drawn for a while.
  void endFrame();

  static constexpr uint64_t kForgetAfterFrames = 600;

 private:
  struct Entry {
    LabelLook look;
    int canvas = 0;
    int width = 0;
    uint64_t lastDrawn = 0;
  };

  void render(Entry& e, LabelLook look, float pixelsPerPoint);

  std::unordered_map<const Label*, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine::web
