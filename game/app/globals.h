#pragma once
// Process-wide globals shared between screens; not saved. All start at zero
// except MUSIC, which is true at every launch.
#include "engine/math.h"

namespace fryvale {

extern float scaleX;           // window width / design width
extern float scaleY;           // window height / design height
extern float scaleXY;          // mean of the two, for uniform button scaling
extern engine::Size Winsize;   // window size in points
extern int whichLevel;         // 0-based level being played or chosen
extern bool MUSIC;             // sound on
extern int COINS;              // coin balance as last read by a screen that shows it
extern int globleStar[1000];   // the level select's copy of every level's stars
extern int globleKitchen;      // where the shop returns: 1 level select, 0 play area

// Design space.
inline constexpr float kDesignWidth = 1024;
inline constexpr float kDesignHeight = 768;
// Items not in play are moved here (window points, not scaled).
inline constexpr engine::Vec2 kParkingPoint{5000, 5000};

// Design point → window point.
inline engine::Vec2 designPoint(float x, float y) { return {scaleX * x, scaleY * y}; }

// Puts every global back to its launch value (tests, scenario runner).
void resetGlobals();

}  // namespace fryvale
