#pragma once
// Open TrueType fonts by file, pixel size and outline width. Opening a font
// for every label would be slow; a font whose file is missing is logged once
// and then answered with null.
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace engine::sdl {

class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // path: the font file; pixels: the size in pixels (points at 72 dpi);
  // outline: the outline width in pixels (0 for plain glyphs).
  TTF_Font* font(const std::string& path, int pixels, int outline = 0);
  void clear();

 private:
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  std::set<std::string> unreadable_;
};

}  // namespace engine::sdl
