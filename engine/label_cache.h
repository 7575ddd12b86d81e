#pragma once
// Rendered label texts for a backend, one picture per label. A label's text
// is rendered the first time it is drawn and again only when the label's
// look changes (its revision) or the frame's pixel density does, never per
// frame; labels that are never drawn are never rendered. Labels not drawn
// for a while are let go.
//
// Painter renders and frees the backend's pictures:
//   using Picture = ...;                       // default-constructed: none
//   Picture paint(const Label&, const LabelLook&, float pixelsPerPoint);
//   void drop(Picture&);
//   static intptr_t handleOf(const Picture&);  // 0 for none
//   static int widthOf(const Picture&);        // pixels
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/label.h"
#include "engine/label_look.h"
#include "engine/tree_drawer.h"

namespace engine {

template <class Painter>
class LabelCache : public LabelPictures {
 public:
  using Picture = typename Painter::Picture;
  static constexpr uint64_t kForgetAfterFrames = 600;
  static constexpr uint64_t kSweepEveryFrames = 60;

  explicit LabelCache(Painter painter) : painter_(std::move(painter)) {}
  ~LabelCache() override {
    for (auto& [label, e] : entries_) painter_.drop(e.picture);
  }
  LabelCache(const LabelCache&) = delete;
  LabelCache& operator=(const LabelCache&) = delete;

  Picture labelPictureOf(const Label& label, float pixelsPerPoint) {
    int pixels = std::max(1, static_cast<int>(std::lround(label.fontSize() * pixelsPerPoint)));
    Entry& e = entries_[&label];
    e.lastDrawn = frame_;
    if (!e.look.isOf(label, pixels)) {
      painter_.drop(e.picture);
      e.look = LabelLook::of(label, pixels);
      e.picture = label.text().empty() ? Picture{} : painter_.paint(label, e.look, pixelsPerPoint);
      if (Painter::handleOf(e.picture) != 0) ++renders_;
    }
    return e.picture;
  }
  LabelPictures::Picture labelPicture(const Label& label, float pixelsPerPoint) override {
    Picture p = labelPictureOf(label, pixelsPerPoint);
    return LabelPictures::Picture{Painter::handleOf(p), Painter::widthOf(p)};
  }

  // Called once a frame: forgets the labels not drawn for a while.
  void endFrame() {
    ++frame_;
    if (frame_ % kSweepEveryFrames != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame_ - it->second.lastDrawn > kForgetAfterFrames) {
        painter_.drop(it->second.picture);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // What was last rendered for the label, or none (benchmarks, tests).
  Picture cached(const Label& label) const {
    auto it = entries_.find(&label);
    return it == entries_.end() ? Picture{} : it->second.picture;
  }
  // Texts rendered so far.
  int renders() const { return renders_; }
  size_t held() const { return entries_.size(); }
  Painter& painter() { return painter_; }

 private:
  struct Entry {
    LabelLook look;
    Picture picture{};
    uint64_t lastDrawn = 0;
  };

  Painter painter_;
  std::unordered_map<const Label*, Entry> entries_;
  uint64_t frame_ = 0;
  int renders_ = 0;
};

}  // namespace engine
