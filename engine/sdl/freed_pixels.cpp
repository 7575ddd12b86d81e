/*
 * Asks glibc to return free heap pages whenever the running total has grown by the threshold since
 * the last time.
 */
#include "engine/sdl/freed_pixels.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::sdl {

void handBackFreePages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void FreedPixels::endFrame(size_t freedSoFar) {
  if (freedSoFar < handedBackAt_ + kHandBackAfterBytes) return;
  handedBackAt_ = freedSoFar;
  ++handedBack_;
  handBackFreePages();
}

}  // namespace engine::sdl
