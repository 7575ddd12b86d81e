#pragma once
#include "engine/node.h"

namespace engine {

class Layer;

// The root of a screen's tree; fills the window.
class Scene : public Node {
 public:
  static Scene* create();
  const char* typeName() const override { return "Scene"; }
  // The first Layer child (the screen), or null.
  Layer* screen() const;

 private:
  Scene();
};

}  // namespace engine
