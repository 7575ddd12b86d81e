/*
 * Keeps the sheet's unused area as a list of rectangles that do not overlap. Placing takes one
 * entry out, hands over its top-left corner and puts up to two remainders back; releasing appends
 * the returned rectangle and fuses it with its neighbours. A count of rectangles still out decides
 * when the list collapses to one full square.
 */
#include "engine/sdl/rect_packer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine::sdl {
namespace {

int64_t area(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

// One rectangle covering both, when together they make one.
std::optional<SDL_Rect> joined(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.x == b.x && a.w == b.w && (a.y + a.h == b.y || b.y + b.h == a.y)) {
    return SDL_Rect{a.x, std::min(a.y, b.y), a.w, a.h + b.h};
  }
  if (a.y == b.y && a.h == b.h && (a.x + a.w == b.x || b.x + b.w == a.x)) {
    return SDL_Rect{std::min(a.x, b.x), a.y, a.w + b.w, a.h};
  }
  return std::nullopt;
}

}  // namespace

void RectPacker::clear() {
  free_.assign(1, SDL_Rect{0, 0, side_, side_});
  placed_ = 0;
}

std::optional<SDL_Rect> RectPacker::place(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  size_t best = free_.size();
  int64_t bestLeftover = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < free_.size(); ++i) {
    const SDL_Rect& f = free_[i];
    // Negative when the space is too small, so the fit tests below must accompany the comparison.
    // On a tie the earlier entry wins.
    int64_t leftover = std::min(f.w - width, f.h - height);
    if (f.w >= width && f.h >= height && leftover < bestLeftover) {
      best = i;
      bestLeftover = leftover;
    }
  }
  if (best == free_.size()) return std::nullopt;
  SDL_Rect f = free_[best];
  free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(best));
  SDL_Rect used{f.x, f.y, width, height};
  int right = f.w - width, below = f.h - height;
  // Cut across the full width or the full height, whichever leaves the
  // larger piece whole.
  SDL_Rect besideFull{f.x + width, f.y, right, f.h}, underNarrow{f.x, f.y + height, width, below};
  SDL_Rect besideShort{f.x + width, f.y, right, height}, underFull{f.x, f.y + height, f.w, below};
  // For 30x20 in a free 100x100, full height gives at most 70x100 = 7000 and full width 100x80 =
  // 8000, so the cut runs across the width.
  bool fullHeight = std::max(area(besideFull), area(underNarrow)) >= std::max(area(besideShort), area(underFull));
  for (const SDL_Rect& piece : fullHeight ? std::vector<SDL_Rect>{besideFull, underNarrow}
                                          : std::vector<SDL_Rect>{besideShort, underFull}) {
    if (piece.w > 0 && piece.h > 0) free_.push_back(piece);
  }
  ++placed_;
  return used;
}

void RectPacker::release(const SDL_Rect& rect) {
  if (placed_ <= 0) return;
  // Edge merges alone may leave an empty sheet in fragments, hence the reset.
  if (--placed_ == 0) {
    clear();
    return;
  }
  free_.push_back(rect);
  mergeFrom(free_.size() - 1);
}

void RectPacker::mergeFrom(size_t i) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t j = 0; j < free_.size(); ++j) {
      if (j == i) continue;
      auto both = joined(free_[i], free_[j]);
      if (!both) continue;
      free_[j] = *both;
      free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(i));
      // Erasing i shifts later entries down: with i = 2 and j = 5, the joined rectangle is now at
      // 4.
      i = j < i ? j : j - 1;
      merged = true;
      break;
    }
  }
}

}  // namespace engine::sdl
