#pragma once
// A schedulable member function of a node. Timers are keyed by (node, selector).
#include <climits>

namespace engine {

class Node;
using Selector = void (Node::*)(float);

constexpr unsigned kRepeatForever = UINT_MAX - 1;

template <class T>
Selector toSelector(void (T::*fn)(float)) {
  return static_cast<Selector>(fn);
}

}  // namespace engine
