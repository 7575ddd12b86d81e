/*
 * Opens each combination of path, clamped size and outline once and lends out the same pointer
 * until clear() closes them all.
 */
#include "engine/sdl/font_cache.h"

#include <algorithm>

#include "engine/log.h"

namespace engine::sdl {

FontCache::~FontCache() { clear(); }

void FontCache::clear() {
  // Fonts may only be closed while SDL_ttf is up; our owner keeps it up.
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  fonts_.clear();
}

TTF_Font* FontCache::font(const std::string& path, int pixels, int outline) {
  pixels = std::clamp(pixels, 1, 2048);
  // Built after the clamp, so that sizes 0 and 1 share one font.
  auto key = std::make_tuple(path, pixels, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // One failure rules out the path at every size and outline.
  if (unreadable_.count(path) != 0) return nullptr;
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixels);
  if (f == nullptr) {
    unreadable_.insert(path);
    log("font \"%s\" could not be opened (%s); its labels stay blank", path.c_str(), TTF_GetError());
    return nullptr;
  }
  // The outline is a setting of the font itself, which is why it is part of the key.
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_.emplace(key, f);
  return f;
}

}  // namespace engine::sdl
