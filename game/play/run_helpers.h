#pragma once
// Pieces the stations' timed runs are made of: numbered picture lists, frame
// animations of them, and the play area's sound effects.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"

namespace fryvale::runs {

// pattern with each of numbers in turn, e.g. "coke_ani_%d.png" for 1..8.
inline std::vector<std::string> numberedPictures(const char* pattern, std::initializer_list<int> numbers) {
  std::vector<std::string> pictures;
  for (int n : numbers) pictures.push_back(engine::format(pattern, n));
  return pictures;
}

// pattern with the picture set first and each stage second ("beef_%d_%d.png").
inline std::vector<std::string> stagePictures(const char* pattern, int set, std::initializer_list<int> stages) {
  std::vector<std::string> pictures;
  for (int stage : stages) pictures.push_back(engine::format(pattern, set, stage));
  return pictures;
}

inline engine::AnimationRef frames(const std::vector<std::string>& pictures, float perFrame) {
  return engine::Animation::create(pictures, perFrame);
}

// The animate action of an animation, kept as long as the field holding it.
inline engine::ActionRef<engine::Animate> animate(const engine::AnimationRef& animation) {
  return engine::keep(engine::Animate::create(animation));
}

inline void playSound(const char* file) {
  engine::Director::instance().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace fryvale::runs
