/*
 * Sizes layers and scenes to the director's window and hands new ones to its pool.
 */
#include "engine/layer.h"

#include "engine/director.h"
#include "engine/scene.h"

namespace engine {

Layer::Layer() = default;

Layer* Layer::create() {
  auto* l = new Layer();
  l->init();
  return static_cast<Layer*>(Director::instance().poolNode(l));
}

bool Layer::init() {
  setContentSize(Director::instance().winSize());
  return true;
}

Scene::Scene() { setContentSize(Director::instance().winSize()); }

Scene* Scene::create() { return static_cast<Scene*>(Director::instance().poolNode(new Scene())); }

Layer* Scene::screen() const {
  for (Node* c : children()) {
    // Children come in drawing order, so with several layers the one drawn first is returned.
    if (auto* l = dynamic_cast<Layer*>(c)) return l;
  }
  return nullptr;
}

}  // namespace engine
