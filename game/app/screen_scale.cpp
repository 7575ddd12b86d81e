/*
 * Turns a window size into the global scales the screens lay out with.
 */
#include "game/app/screen_scale.h"

#include "game/app/globals.h"

namespace fryvale {

void applyWindowSize(engine::Size window) {
  Winsize = window;
  if (window.width > window.height) {
    scaleX = window.width / kDesignWidth;
    scaleY = window.height / kDesignHeight;
  } else {
    // The design sides swap here: a 768 x 1024 window gives scale 1 on both axes.
    scaleX = window.width / kDesignHeight;
    scaleY = window.height / kDesignWidth;
  }
  scaleXY = (scaleX + scaleY) / 2;
}

}  // namespace fryvale
