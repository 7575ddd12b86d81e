/*
 * Delivers touches and keys to listeners attached to nodes, topmost drawn first. A new touch asks
 * the listeners in order; those that accept become its claimers, and its moves and its end go to
 * them alone. The dispatcher owns the listeners, and a callback may remove one in the middle of a
 * delivery, so removal only marks it and purge frees it. Each delivery raises dispatching_ before
 * calling out, and purges after lowering it.
 */
#include "engine/events.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Where a node is drawn, as the path down from the root: 2 × place + 1 for
// the child taken at each level, then 2 × (its children of negative z), so
// that a node sorts after the children drawn below it and before the rest.
// Comparing these paths gives drawing order from the listeners' nodes and
// their ancestors alone, without walking the whole tree on every touch.
// Empty when the node is not under root.
std::vector<int> drawingPath(const Node* n, const Node* root) {
  // For a root with children A (z -1) and B (z 0), both childless, the paths are A {1, 0}, root
  // {2} and B {3, 0}, which sort in drawing order.
  std::vector<int> path;
  // The count stops at the first child whose z is not negative, so it relies on the children being
  // sorted by z.
  const auto& own = n->children();
  int below = 0;
  while (below < static_cast<int>(own.size()) && own[static_cast<size_t>(below)]->localZOrder() < 0) ++below;
  path.push_back(2 * below);
  const Node* at = n;
  for (; at != root && at->parent() != nullptr; at = at->parent()) {
    const auto& siblings = at->parent()->children();
    const auto place = std::find(siblings.begin(), siblings.end(), at) - siblings.begin();
    path.push_back(2 * static_cast<int>(place) + 1);
  }
  // The climb ended at some other parentless node, so this one is outside the scene.
  if (at != root) return {};
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

// A null listener or node gives nullptr, and the listener passed in is destroyed. The returned
// pointer survives growth of the vector, which holds owning pointers rather than the listeners
// themselves.
TouchListener* EventDispatcher::addListener(std::unique_ptr<TouchListener> l, Node* node) {
  if (!l || node == nullptr) return nullptr;
  l->node_ = node;
  ++node->listenerEntries_;
  touchListeners_.push_back(std::move(l));
  return touchListeners_.back().get();
}

KeyListener* EventDispatcher::addListener(std::unique_ptr<KeyListener> l, Node* node) {
  if (!l || node == nullptr) return nullptr;
  l->node_ = node;
  ++node->listenerEntries_;
  keyListeners_.push_back(std::move(l));
  return keyListeners_.back().get();
}

void EventDispatcher::removeListener(EventListener* l) {
  // A listener already marked but not yet purged is ignored, so its node's count is not lowered
  // twice.
  if (l == nullptr || l->removed_) return;
  l->removed_ = true;
  if (l->node_ != nullptr) --l->node_->listenerEntries_;
  // Claims hold raw pointers, so they must go before purge frees the listener.
  for (ActiveTouch& at : active_) {
    at.claimers.erase(std::remove(at.claimers.begin(), at.claimers.end(), l), at.claimers.end());
  }
  purge();
}

void EventDispatcher::removeListenersFor(Node* node) {
  auto drop = [&](EventListener* l) {
    if (l->node_ == node && !l->removed_) {
      l->removed_ = true;
      for (ActiveTouch& at : active_) {
        at.claimers.erase(std::remove(at.claimers.begin(), at.claimers.end(), l), at.claimers.end());
      }
    }
  };
  for (auto& l : touchListeners_) drop(l.get());
  for (auto& l : keyListeners_) drop(l.get());
  node->listenerEntries_ = 0;
  purge();
}

void EventDispatcher::purge() {
  // A delivery further up the stack still walks raw pointers to these listeners. The outermost one
  // purges when it finishes.
  if (dispatching_ > 0) return;
  auto gone = [](const auto& l) { return l->removed_; };
  touchListeners_.erase(std::remove_if(touchListeners_.begin(), touchListeners_.end(), gone),
                        touchListeners_.end());
  keyListeners_.erase(std::remove_if(keyListeners_.begin(), keyListeners_.end(), gone), keyListeners_.end());
}

template <class L>
std::vector<L*> EventDispatcher::ordered(const std::vector<std::unique_ptr<L>>& all) const {
  std::vector<L*> live;
  for (const auto& l : all) {
    // The node must be alive here: a listener has to be removed before its node is destroyed.
    if (!l->removed_ && l->enabled_ && l->node_->isRunning()) live.push_back(l.get());
  }
  if (live.size() < 2) return live;
  std::vector<const Node*> wanted;
  wanted.reserve(live.size());
  for (const L* l : live) wanted.push_back(l->node_);
  // Listeners sharing a node need its path worked out only once.
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  // Each wanted node of the running scene, ranked by drawing order.
  std::vector<std::pair<std::vector<int>, const Node*>> placed;
  if (const Node* root = Director::instance().runningScene()) {
    for (const Node* n : wanted) {
      std::vector<int> path = drawingPath(n, root);
      if (!path.empty()) placed.emplace_back(std::move(path), n);
    }
  }
  std::sort(placed.begin(), placed.end());
  std::vector<std::pair<const Node*, int>> order;
  order.reserve(placed.size());
  for (size_t i = 0; i < placed.size(); ++i) order.emplace_back(placed[i].second, static_cast<int>(i));
  // Sorted again, now by node address, so that rank can search by halving.
  std::sort(order.begin(), order.end());
  auto rank = [&order](const Node* n) {
    // The smallest int makes the key sort no later than n's own entry, so the search lands on it
    // if there is one. A node outside the scene ranks -1, after all placed ones.
    auto it = std::lower_bound(order.begin(), order.end(), std::make_pair(n, std::numeric_limits<int>::min()));
    return it != order.end() && it->first == n ? it->second : -1;
  };
  // Topmost first; listeners of one node keep the order they were added in.
  std::stable_sort(live.begin(), live.end(), [&](const L* a, const L* b) { return rank(a->node_) > rank(b->node_); });
  return live;
}

bool EventDispatcher::gateOpen(const EventListener* l, bool touch) const {
  // Asked again just before each callback, since an earlier callback in the same delivery may have
  // removed or disabled this listener or stopped its node.
  if (l->removed_ || !l->enabled_ || !l->node_->isRunning()) return false;
  if (touch && static_cast<const TouchListener*>(l)->ignoresLayerSwitch) return true;
  // The switches apply only when the listener's own node is a Layer; a listener on a layer's child
  // passes.
  const auto* layer = dynamic_cast<const Layer*>(l->node_);
  if (layer == nullptr) return true;
  return touch ? layer->touchSwitch() : layer->backKeySwitch();
}

EventDispatcher::ActiveTouch* EventDispatcher::find(int id) {
  for (ActiveTouch& at : active_) {
    if (at.touch->id() == id) return &at;
  }
  return nullptr;
}

void EventDispatcher::touchBegan(int id, Vec2 w, Vec2 v) {
  if (!enabled_) return;
  // A finger that goes down again without having gone up ends its old sequence first.
  if (find(id) != nullptr) endTouch(id, w, v, true);
  ++dispatching_;
  active_.push_back(ActiveTouch{std::make_unique<Touch>(id, w, v), {}});
  // The Touch stays at its address if a callback begins another touch and active_ grows, while a
  // reference to the entry would not hold.
  Touch* touch = active_.back().touch.get();
  std::vector<TouchListener*> claimers;
  for (TouchListener* l : ordered(touchListeners_)) {
    if (!gateOpen(l, true) || !l->onTouchBegan) continue;
    if (l->onTouchBegan(touch)) {
      claimers.push_back(l);
      // Listeners further down are not asked, so they get none of this touch's later events
      // either.
      if (l->swallowTouches()) break;
    }
  }
  // A listener removed while the touch began (perhaps by itself) must not
  // stay a claimer: purge below frees it.
  claimers.erase(std::remove_if(claimers.begin(), claimers.end(), [](const TouchListener* l) { return l->removed_; }),
                 claimers.end());
  // Looked up afresh, because callbacks may have moved or dropped the entry; if it is gone, so are
  // the claims.
  if (ActiveTouch* at = find(id)) at->claimers = std::move(claimers);
  --dispatching_;
  purge();
}

void EventDispatcher::touchMoved(int id, Vec2 w, Vec2 v) {
  if (!enabled_) return;
  ActiveTouch* at = find(id);
  if (at == nullptr) return;
  at->touch->moveTo(w, v);
  ++dispatching_;
  Touch* touch = at->touch.get();
  // A copy, since a callback that removes a listener erases it from the entry's own list during
  // this loop.
  std::vector<TouchListener*> claimers = at->claimers;
  for (TouchListener* l : claimers) {
    if (gateOpen(l, true) && l->onTouchMoved) l->onTouchMoved(touch);
  }
  --dispatching_;
  purge();
}

void EventDispatcher::endTouch(int id, Vec2 w, Vec2 v, bool cancelled) {
  auto it = std::find_if(active_.begin(), active_.end(), [id](const ActiveTouch& a) { return a.touch->id() == id; });
  if (it == active_.end()) return;
  // Taken out of active_ before any callback runs, so the id is already free for a new touch while
  // this one lives on until the function returns.
  ActiveTouch at = std::move(*it);
  active_.erase(it);
  at.touch->moveTo(w, v);
  ++dispatching_;
  for (TouchListener* l : at.claimers) {
    if (!gateOpen(l, true)) continue;
    if (cancelled && l->onTouchCancelled) {
      l->onTouchCancelled(at.touch.get());
    } else if (l->onTouchEnded) {
      l->onTouchEnded(at.touch.get());
    }
  }
  --dispatching_;
  purge();
}

void EventDispatcher::touchEnded(int id, Vec2 w, Vec2 v) {
  if (!enabled_) return;
  endTouch(id, w, v, false);
}

void EventDispatcher::touchCancelled(int id, Vec2 w, Vec2 v) {
  if (!enabled_) return;
  endTouch(id, w, v, true);
}

void EventDispatcher::keyPressed(int code) {
  if (!enabled_) return;
  ++dispatching_;
  // Keys have no claimers: every listener whose gate is open hears the key, and none can stop it.
  for (KeyListener* l : ordered(keyListeners_)) {
    if (gateOpen(l, false) && l->onKeyPressed) l->onKeyPressed(code);
  }
  --dispatching_;
  purge();
}

void EventDispatcher::keyReleased(int code) {
  if (!enabled_) return;
  ++dispatching_;
  for (KeyListener* l : ordered(keyListeners_)) {
    if (gateOpen(l, false) && l->onKeyReleased) l->onKeyReleased(code);
  }
  --dispatching_;
  purge();
}

// No callbacks run: unlike touchCancelled, the claimers are not told.
void EventDispatcher::cancelAllTouches() { active_.clear(); }

void EventDispatcher::clear() {
  active_.clear();
  touchListeners_.clear();
  keyListeners_.clear();
  dispatching_ = 0;
}

int escapeKeyCode() {
  Director& d = Director::instance();
  // Without a running scene or a screen the answer falls back to the back key.
  const Scene* scene = d.hasEnded() ? nullptr : d.runningScene();
  const Layer* screen = scene != nullptr ? scene->screen() : nullptr;
  return screen != nullptr && screen->pausesOnEscape() ? kKeyPause : kKeyBack;
}

}  // namespace engine
