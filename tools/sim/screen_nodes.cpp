/*
 * Snapshots a layer's fields once, at construction: integers outside any container are copied,
 * while nodes are kept as raw pointers. A stack of open containers files each nested node under
 * its outermost field. The free functions find the running layer and work out a node's visibility
 * and window box.
 */
#include "tools/sim/screen_nodes.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace fryvale::sim {

ScreenNodes::ScreenNodes(const engine::Layer& screen) { screen.inspectFields(*this); }

int ScreenNodes::integer(const std::string& field, int fallback) const {
  auto it = integers_.find(field);
  return it == integers_.end() ? fallback : it->second;
}

void ScreenNodes::value(const char* name, int v) {
  if (path_.empty() && name != nullptr) integers_[name] = v;
  element(name);
}

void ScreenNodes::node(const char* name, const engine::Node& n) {
  if (path_.empty()) {
    nodes_.push_back({name != nullptr ? name : "", -1, &n});
  } else {
    // The count is read before element() advances it, so places start at 0: after two null
    // entries, a node gets 2.
    nodes_.push_back({path_.front(), elements_, &n});
  }
  element(name);
}

void ScreenNodes::element(const char* name) {
  if (path_.size() == 1 && name == nullptr) ++elements_;
}

void ScreenNodes::open(const char* name) {
  // Must precede the push, so that a nested container counts as one entry of the top-level array.
  element(name);
  if (path_.empty()) elements_ = 0;
  path_.emplace_back(name != nullptr ? name : "");
}

void ScreenNodes::close() {
  if (!path_.empty()) path_.pop_back();
}

engine::Layer* runningScreen() {
  auto& d = engine::Director::instance();
  if (d.hasEnded() || d.runningScene() == nullptr) return nullptr;
  return d.runningScene()->screen();
}

bool isShown(const engine::Node& n) {
  for (const engine::Node* p = &n; p != nullptr; p = p->parent()) {
    if (!p->isVisible()) return false;
  }
  return n.isRunning();
}

engine::Rect windowRect(const engine::Node& n) {
  engine::Affine toWindow = n.nodeToWorldTransform();
  engine::Size s = n.contentSize();
  engine::Vec2 corners[] = {toWindow.apply({0, 0}), toWindow.apply({s.width, 0}), toWindow.apply({0, s.height}),
                            toWindow.apply({s.width, s.height})};
  // Rotation can make any corner the extreme one: a 10 by 20 node turned 90 degrees gives a 20 by
  // 10 box.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const engine::Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace fryvale::sim
