#pragma once
// The press every screen's buttons show: to 0.9 of their scale in 0.2 s and
// back in 0.2 s.
#include "engine/action.h"

namespace fryvale {

inline engine::Action* buttonPress(float sx, float sy) {
  return engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.9f * sx, 0.9f * sy),
                                  engine::ScaleTo::create(0.2f, sx, sy));
}

}  // namespace fryvale
