/*
 * Defines the shared globals and restores their launch values; resetGlobals() repeats every
 * initialiser here, so a new or changed one must be edited twice.
 */
#include "game/app/globals.h"

#include <algorithm>
#include <iterator>

namespace fryvale {

float scaleX = 0;
float scaleY = 0;
float scaleXY = 0;
engine::Size Winsize;
int whichLevel = 0;
bool MUSIC = true;
int COINS = 0;
int globleStar[1000] = {};
int globleKitchen = 0;

void resetGlobals() {
  scaleX = scaleY = scaleXY = 0;
  Winsize = engine::Size();
  whichLevel = 0;
  MUSIC = true;
  COINS = 0;
  std::fill(std::begin(globleStar), std::end(globleStar), 0);
  globleKitchen = 0;
}

}  // namespace fryvale
