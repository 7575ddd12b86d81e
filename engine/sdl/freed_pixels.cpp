#include "engine/sdl/freed_pixels.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::sdl {

void FreedPixels::endFrame(size_t freedSoFar) {
  if (freedSoFar < handedBackAt_ + kHandBackAfterBytes) return;
  handedBackAt_ = freedSoFar;
  ++handedBack_;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine::sdl
