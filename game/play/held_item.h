#pragma once
// The item under the finger is marked by its z-order alone; the touch code
// of all three handlers recognises it by that.
#include "engine/node.h"

namespace fryvale::held {

constexpr int kZOrder = 100;

inline void raise(engine::Node* n) { n->setLocalZOrder(kZOrder); }
inline bool isRaised(const engine::Node* n) { return n->localZOrder() == kZOrder; }

// The held index k is shared by rows of arrays of different sizes (four
// pans, three glasses); a row applies only when k lies inside its own array.
inline bool within(int k, int size) { return k >= 0 && k < size; }

}  // namespace fryvale::held
