#pragma once
// Pictures kept ready at the size they are drawn at, for SDL's software
// renderer, which smooths a scaled picture into a temporary surface on every
// draw. A copy is a surface already at the drawn size, run-length encoded by
// SDL so that a blit skips its transparent runs and copies its opaque ones.
// A copy is made the first time a picture's part is drawn at a size, the
// same way round; a part whose drawn size changes from one frame to the
// next (a pop-in, a scale action) loses its copies and is drawn scaled
// until it has kept still for a while. The copies are bounded in bytes: the
// least recently drawn go first, and once a frame's own copies fill the
// bound its other pictures are drawn scaled. Copies not drawn for a while
// go, and those the frame did not draw go when its size changes.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

namespace engine::sdl {

class ScaledCopies {
 public:
  static constexpr size_t kMostBytes = size_t{20} << 20;
  // A background over a whole 1080p frame has its copy (drawn scaled it
  // held its bigger hd picture and a frame-sized scratch surface), yet no
  // one picture takes the whole bound.
  static constexpr size_t kMostBytesACopy = kMostBytes / 2;

  ScaledCopies() = default;
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The copy of part of picture at width x height pixels, flipped as asked;
  // null while there is none (draw it scaled). A copy is made from the
  // pixels source gives (ARGB8888, as the frame), asked for only then.
  SDL_Surface* copyFor(const void* picture, const SDL_Rect& part, int width, int height, SDL_RendererFlip flip,
                       const std::function<SDL_Surface*()>& source);
  // Called once a frame with the frame's size in pixels.
  void endFrame(int frameWidth, int frameHeight);
  // Drops every copy made of picture (its pixels changed, or it is gone).
  void forget(const void* picture);

  // Bytes of the copies held, and freed so far.
  size_t bytes() const { return bytes_; }
  size_t bytesFreed() const { return bytesFreed_; }
  size_t copies() const { return copies_; }

 private:
  // The source, its part, the flip, then the drawn size.
  using Key = std::tuple<const void*, int, int, int, int, int, int, int>;
  using Group = std::tuple<const void*, int, int, int, int, int>;
  struct Entry {
    SDL_Surface* copy = nullptr;
    uint64_t lastDrawn = 0, made = 0;
  };
  static Group groupOf(const Key& k);
  void noteChangedSizes();
  // Drops copies not drawn this frame until wanted more bytes fit.
  void makeRoom(size_t wanted);
  static SDL_Surface* make(SDL_Surface* source, const SDL_Rect& part, int width, int height, SDL_RendererFlip flip);
  static void mirror(SDL_Surface& copy, SDL_RendererFlip flip);
  void drop(std::map<Key, Entry>::iterator it);
  void clear();

  std::map<Key, Entry> entries_;
  std::map<Group, uint64_t> varying_;  // drawn scaled until that frame
  uint64_t frame_ = 1;
  size_t bytes_ = 0, bytesFreed_ = 0, copies_ = 0;
  int frameWidth_ = 0, frameHeight_ = 0;
};

}  // namespace engine::sdl
