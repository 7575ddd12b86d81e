// The PNG size reader on arbitrary bytes: it never crashes, and a size it
// accepts is one a picture may have.
#include <cassert>
#include <cstdint>

#include "engine/texture_cache.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int width = -1, height = -1;
  if (engine::readPngSize(fuzz::inputFile(data, size), width, height)) {
    assert(width >= 1 && width <= 16384 && height >= 1 && height <= 16384);
  } else {
    assert(width == -1 && height == -1);
  }
  return 0;
}
