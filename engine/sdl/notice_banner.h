#pragma once
// A line of text along the bottom of the frame, over the game and outside
// it: what the window has to tell the player about the session, such as
// that it plays without saving. The game's scenes know nothing of it.
#include <SDL.h>

#include <string>

#include "engine/sdl/font_cache.h"
#include "engine/frame_fit.h"

namespace engine::sdl {

class NoticeBanner {
 public:
  NoticeBanner(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~NoticeBanner();
  NoticeBanner(const NoticeBanner&) = delete;
  NoticeBanner& operator=(const NoticeBanner&) = delete;

  // "" shows nothing. fontPath: the TrueType file to write it in.
  void show(std::string text, std::string fontPath);
  // Into the frame of fit, whose viewport is set.
  void draw(const FrameFit& fit);

 private:
  void drop();

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  std::string text_, fontPath_;
  SDL_Texture* texture_ = nullptr;
  int renderedPixels_ = 0;
  int textWidth_ = 0, textHeight_ = 0;
};

}  // namespace engine::sdl
