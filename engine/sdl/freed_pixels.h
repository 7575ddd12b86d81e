#pragma once
// Pixels freed by the desktop drawing go back to the system. The C library
// keeps freed blocks for reuse and gives back only the end of its heap, so
// the pictures read for a screen's copies and the copies of screens left
// behind stayed resident: after a few screens a third of the process was
// such free blocks. Once enough pixels have been freed, the free pages are
// handed back at the end of the frame.
#include <cstddef>

namespace engine::sdl {

// Hands the C library's whole free pages back to the system (where it can).
void handBackFreePages();

class FreedPixels {
 public:
  // Less is left for the C library to reuse: handing back costs a walk of
  // its free blocks, and pages touched again come back as faults.
  static constexpr size_t kHandBackAfterBytes = size_t{1} << 20;

  // freedSoFar: bytes of pixels freed since the start, a running total.
  void endFrame(size_t freedSoFar);
  int handedBack() const { return handedBack_; }

 private:
  size_t handedBackAt_ = 0;
  int handedBack_ = 0;
};

}  // namespace engine::sdl
