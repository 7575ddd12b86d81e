#include "engine/sdl/scaled_copies.h"

#include <algorithm>
#include <vector>

namespace engine::sdl {
namespace {

constexpr int kBytesPerPixel = 4;
// Draws seen once and not again are forgotten after this many frames.
constexpr uint64_t kForgetSeenAfterFrames = 2;

size_t bytesOf(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel;
}

}  // namespace

ScaledCopies::~ScaledCopies() { clear(); }

void ScaledCopies::clear() {
  for (auto& [key, e] : entries_) {
    if (e.copy != nullptr) SDL_DestroyTexture(e.copy);
  }
  entries_.clear();
  bytes_ = copies_ = 0;
}

void ScaledCopies::drop(std::map<Key, Entry>::iterator it) {
  if (it->second.copy != nullptr) {
    auto [source, x, y, w, h, width, height, flip] = it->first;
    bytes_ -= std::min(bytes_, bytesOf(width, height));
    --copies_;
    SDL_DestroyTexture(it->second.copy);
  }
  entries_.erase(it);
}

SDL_Texture* ScaledCopies::copyFor(SDL_Texture* source, const SDL_Rect& part, int width, int height,
                                   SDL_RendererFlip flip) {
  if (width <= 0 || height <= 0 || bytesOf(width, height) > kMostBytes / 4) return nullptr;
  Key key{source, part.x, part.y, part.w, part.h, width, height, static_cast<int>(flip)};
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& e = it->second;
  bool drawnLastFrame = !fresh && e.lastDrawn + 1 >= frame_;
  e.lastDrawn = frame_;
  if (e.copy == nullptr && drawnLastFrame) {
    e.copy = make(source, part, width, height, flip);
    if (e.copy != nullptr) {
      bytes_ += bytesOf(width, height);
      ++copies_;
    }
  }
  return e.copy;
}

SDL_Texture* ScaledCopies::make(SDL_Texture* source, const SDL_Rect& part, int width, int height,
                                SDL_RendererFlip flip) {
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) return nullptr;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &blend);

  bool ok = SDL_SetRenderTarget(renderer_, copy) == 0;
  if (ok) {
    // The picture's own pixels, alpha and all: no blending, no tint.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    ok = SDL_RenderCopyEx(renderer_, source, &part, nullptr, 0, nullptr, flip) == 0;
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetTextureBlendMode(source, blend);
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetViewport(renderer_, &viewport);
  if (!ok) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

void ScaledCopies::forget(SDL_Texture* source) {
  for (auto it = entries_.lower_bound(Key{source, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN,
                                          INT32_MIN});
       it != entries_.end() && std::get<0>(it->first) == source;) {
    drop(it++);
  }
}

void ScaledCopies::endFrame(int frameWidth, int frameHeight) {
  if (frameWidth != frameWidth_ || frameHeight != frameHeight_) {
    // Every picture is drawn at a new size now.
    clear();
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
  }
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.copy == nullptr && it->second.lastDrawn + kForgetSeenAfterFrames < frame_) {
      drop(it++);
    } else {
      ++it;
    }
  }
  if (bytes_ > kMostBytes) {
    // The least recently drawn copies go first.
    std::vector<std::map<Key, Entry>::iterator> held;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.copy != nullptr) held.push_back(it);
    }
    std::sort(held.begin(), held.end(), [](auto x, auto y) { return x->second.lastDrawn < y->second.lastDrawn; });
    for (auto it : held) {
      if (bytes_ <= kMostBytes) break;
      drop(it);
    }
  }
  ++frame_;
}

}  // namespace engine::sdl
