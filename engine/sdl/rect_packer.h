#pragma once
// Places rectangles on a square sheet, each cut from the free space it fits
// most tightly along one side (which leaves fewer slivers than the smallest
// space would: the busy kitchen's play keeps two more of its frame's runs on
// one page), the leftover split so that the larger piece stays as large as
// it can, and takes them back: a freed rectangle joins the free space again,
// merged with free neighbours that share a whole edge with it, and a sheet
// left with nothing on it is whole again.
#include <SDL.h>

#include <optional>
#include <vector>

namespace engine::sdl {

class RectPacker {
 public:
  explicit RectPacker(int side) : side_(side) { clear(); }

  // Where a width x height rectangle goes, or none when no free space fits it.
  std::optional<SDL_Rect> place(int width, int height);
  // Gives back a rectangle that place returned.
  void release(const SDL_Rect& rect);
  void clear();

  bool empty() const { return placed_ == 0; }
  int side() const { return side_; }
  const std::vector<SDL_Rect>& freeSpace() const { return free_; }

 private:
  // Joins the free rectangle at i with any that lines up with it, again
  // until none does.
  void mergeFrom(size_t i);

  int side_;
  std::vector<SDL_Rect> free_;
  int placed_ = 0;
};

}  // namespace engine::sdl
