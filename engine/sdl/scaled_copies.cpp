#include "engine/sdl/scaled_copies.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/sdl/freed_pixels.h"

namespace engine::sdl {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// Draws seen once and not again are forgotten after this many frames.
constexpr uint64_t kForgetSeenAfterFrames = 2;
// Copies not drawn for this many frames (a screen left) go.
constexpr uint64_t kForgetCopyAfterFrames = 120;
// A part whose drawn size changed is drawn scaled for this many frames.
constexpr uint64_t kSteadyFrames = 30;

size_t bytesOf(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel;
}

}  // namespace

ScaledCopies::~ScaledCopies() { clear(); }

void ScaledCopies::clear() {
  for (auto& [key, e] : entries_) {
    if (e.copy != nullptr) SDL_FreeSurface(e.copy);
  }
  entries_.clear();
  bytesFreed_ += bytes_;
  bytes_ = copies_ = 0;
}

void ScaledCopies::drop(std::map<Key, Entry>::iterator it) {
  if (it->second.copy != nullptr) {
    auto [source, x, y, w, h, flip, width, height] = it->first;
    size_t bytes = std::min(bytes_, bytesOf(width, height));
    bytes_ -= bytes;
    bytesFreed_ += bytes;
    --copies_;
    SDL_FreeSurface(it->second.copy);
  }
  entries_.erase(it);
}

SDL_Surface* ScaledCopies::copyFor(const void* picture, const SDL_Rect& part, int width, int height,
                                   SDL_RendererFlip flip, const std::function<SDL_Surface*()>& source) {
  if (width <= 0 || height <= 0 || bytesOf(width, height) > kMostBytesACopy) return nullptr;
  Group group{picture, part.x, part.y, part.w, part.h, static_cast<int>(flip)};
  auto varying = varying_.find(group);
  if (varying != varying_.end() && varying->second > frame_) return nullptr;
  Key key{picture, part.x, part.y, part.w, part.h, static_cast<int>(flip), width, height};
  Entry& e = entries_[key];
  e.lastDrawn = frame_;
  if (e.copy == nullptr && bytes_ + bytesOf(width, height) > kMostBytes) makeRoom(bytesOf(width, height));
  // When this frame's own copies fill the budget, the rest are drawn scaled.
  if (e.copy == nullptr && bytes_ + bytesOf(width, height) <= kMostBytes) {
    SDL_Surface* pixels = source();
    e.copy = pixels != nullptr ? make(pixels, part, width, height, flip) : nullptr;
    e.made = frame_;
    if (e.copy != nullptr) {
      bytes_ += bytesOf(width, height);
      ++copies_;
    }
  }
  return e.copy;
}

SDL_Surface* ScaledCopies::make(SDL_Surface* source, const SDL_Rect& part, int width, int height,
                                SDL_RendererFlip flip) {
  if (source->format->format != kFormat) return nullptr;
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
  if (copy == nullptr) return nullptr;
  // The picture's own pixels, alpha and all, smoothed as the renderer
  // smooths a scaled picture.
  SDL_Rect from = part;
  if (SDL_SoftStretchLinear(source, &from, copy, nullptr) != 0) {
    SDL_FreeSurface(copy);
    return nullptr;
  }
  mirror(*copy, flip);
  SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceRLE(copy, 1);
  return copy;
}

void ScaledCopies::mirror(SDL_Surface& copy, SDL_RendererFlip flip) {
  auto* pixels = static_cast<uint8_t*>(copy.pixels);
  auto row = [&](int y) { return reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * copy.pitch); };
  if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
    for (int y = 0; y < copy.h; ++y) std::reverse(row(y), row(y) + copy.w);
  }
  if ((flip & SDL_FLIP_VERTICAL) != 0) {
    for (int y = 0; y < copy.h / 2; ++y) std::swap_ranges(row(y), row(y) + copy.w, row(copy.h - 1 - y));
  }
}

void ScaledCopies::forget(const void* source) {
  for (auto it = varying_.lower_bound(Group{source, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN});
       it != varying_.end() && std::get<0>(it->first) == source;) {
    it = varying_.erase(it);
  }
  for (auto it = entries_.lower_bound(Key{source, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
                                          INT32_MIN});
       it != entries_.end() && std::get<0>(it->first) == source;) {
    drop(it++);
  }
}

void ScaledCopies::makeRoom(size_t wanted) {
  // The least recently drawn copies go first; none drawn this frame.
  std::vector<std::map<Key, Entry>::iterator> held;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->second.copy != nullptr && it->second.lastDrawn < frame_) held.push_back(it);
  }
  std::sort(held.begin(), held.end(), [](auto x, auto y) { return x->second.lastDrawn < y->second.lastDrawn; });
  size_t before = bytes_;
  for (auto it : held) {
    if (bytes_ + wanted <= kMostBytes) break;
    drop(it);
  }
  // The pixels read for the new copy then take no new pages.
  if (before - bytes_ >= FreedPixels::kHandBackAfterBytes) handBackFreePages();
}

ScaledCopies::Group ScaledCopies::groupOf(const Key& k) {
  auto [source, x, y, w, h, flip, width, height] = k;
  return Group{source, x, y, w, h, flip};
}

void ScaledCopies::noteChangedSizes() {
  // A part first copied at one size this frame and drawn at another only
  // the frame before has changed its size: it is drawn scaled for a while,
  // and its copies go.
  for (auto it = entries_.begin(); it != entries_.end();) {
    Group group = groupOf(it->first);
    auto end = it;
    bool madeNow = false, leftBehind = false;
    for (; end != entries_.end() && groupOf(end->first) == group; ++end) {
      madeNow = madeNow || end->second.made == frame_;
      leftBehind = leftBehind || end->second.lastDrawn + 1 == frame_;
    }
    if (madeNow && leftBehind) {
      varying_[group] = frame_ + kSteadyFrames;
      while (it != end) drop(it++);
    }
    it = end;
  }
}

void ScaledCopies::endFrame(int frameWidth, int frameHeight) {
  if (frameWidth != frameWidth_ || frameHeight != frameHeight_) {
    // Every picture is drawn at a new size now: only the copies this frame
    // drew are of use (all of them, on the very first frame).
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.lastDrawn < frame_) {
        drop(it++);
      } else {
        ++it;
      }
    }
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
  }
  noteChangedSizes();
  for (auto it = entries_.begin(); it != entries_.end();) {
    uint64_t keep = it->second.copy == nullptr ? kForgetSeenAfterFrames : kForgetCopyAfterFrames;
    if (it->second.lastDrawn + keep < frame_) {
      drop(it++);
    } else {
      ++it;
    }
  }
  for (auto it = varying_.begin(); it != varying_.end();) {
    if (it->second <= frame_) {
      it = varying_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine::sdl
