/*
 * Keeps the tree of nodes, works out their placement and passes actions, timers and listeners on
 * to the director's managers. Adding a child hands it over from the director, stamps it with an
 * arrival number and, under a running parent, enters its whole subtree; removal undoes the link at
 * once and leaves destruction to the director. Child lists are sorted lazily: changes set a dirty
 * flag, and children() sorts when it finds it set. Transforms are computed anew on request, and
 * only the bounding box is cached.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/action.h"
#include "engine/contract.h"
#include "engine/director.h"
#include "engine/inspector.h"
#include "engine/log.h"

namespace engine {

Node* Node::create() { return Director::instance().poolNode(new Node()); }

Node::Node() = default;

Node::~Node() {
  Director& d = Director::instance();
  for (Node* c : children_) {
    // With the parent link cut, a removeFromParent made during the child's destruction returns at
    // once and cannot erase from the list being walked.
    c->parent_ = nullptr;
    delete c;
  }
  children_.clear();
  if (actionEntries_ > 0) d.actionManager().forget(this);
  if (timerEntries_ > 0) d.scheduler().unscheduleAll(this);
  if (listenerEntries_ > 0) d.eventDispatcher().removeListenersFor(this);
}

void Node::addChild(Node* child, int localZOrder) {
  if (!contractHolds(child != nullptr, "addChild: null child ignored")) return;
  if (!contractHolds(child->parent_ == nullptr && child != this, "addChild: node already has a parent; ignored")) {
    return;
  }
  Director& d = Director::instance();
  d.adoptNode(child);
  child->parent_ = this;
  child->z_ = localZOrder;
  // Breaks ties between equal z values, so the newest sibling is drawn last.
  child->arrival_ = d.nextArrival();
  children_.push_back(child);
  childrenDirty_ = true;
  if (running_) child->setRunningRecursive(true);
}

void Node::removeFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Cleared before the exit calls below, so an onExit override of this node already sees a null
  // parent().
  parent_ = nullptr;
  if (running_) setRunningRecursive(false);
  Director::instance().buryNode(this);
}

// Looks at the list afresh on every turn, because an onExit run by a removal may change it. Taking
// the last child leaves the others where they are.
void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::sortChildren() const {
  if (!childrenDirty_) return;
  auto before = [](const Node* a, const Node* b) {
    if (a->z_ != b->z_) return a->z_ < b->z_;
    return a->arrival_ < b->arrival_;
  };
  // No two children share an arrival, so there is only one order to reach.
  // The list is mostly in it already (a z changed, a child arrived): only
  // the children out of place move, and no buffer is made for a full sort.
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it != children_.begin() && before(*it, *(it - 1))) {
      // Everything before it is already in order here. With z values 0, 1, 2 and a newly added 0,
      // upper_bound gives index 1, and the rotation leaves 0, 0, 1, 2 with the newcomer second.
      std::rotate(std::upper_bound(children_.begin(), it, *it, before), it, it + 1);
    }
  }
  childrenDirty_ = false;
}

// Returns the live list, not a copy: adding or removing a child while walking it invalidates the
// caller's iterators.
const std::vector<Node*>& Node::children() const {
  sortChildren();
  return children_;
}

void Node::setLocalZOrder(int z) {
  if (z_ == z) return;
  z_ = z;
  if (parent_ != nullptr) parent_->childrenDirty_ = true;
}

void Node::setPosition(Vec2 p) {
  position_ = p;
  // A direct move also replaces the settled position, which shiftPosition leaves alone.
  settledPosition_ = p;
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

Affine Node::nodeToParentTransform() const {
  float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
  float cs = rotation_ == 0 ? 1.0f : std::cos(radians);
  float sn = rotation_ == 0 ? 0.0f : std::sin(radians);
  // Positive rotation turns clockwise on screen (y up).
  Affine t;
  t.a = cs * scaleX_;
  t.b = -sn * scaleX_;
  t.c = sn * scaleY_;
  t.d = cs * scaleY_;
  // The translation is chosen so that the anchor lands on position_. For position (100, 50), size
  // 40 by 20, anchor (0.5, 0.5), scale 2 and no rotation, the anchor offset is (20, 10), giving tx
  // = 100 - 40 = 60 and ty = 50 - 20 = 30.
  float ax = anchor_.x * contentSize_.width;
  float ay = anchor_.y * contentSize_.height;
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each ancestor multiplies from the left, so a point passes through the node's own transform
  // first and the root's last.
  for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Node::BoxInputs Node::boxInputs() const {
  return {position_.x, position_.y, anchor_.x, anchor_.y, contentSize_.width, contentSize_.height,
          scaleX_,     scaleY_,     rotation_};
}

Rect Node::boundingBox() const {
  const BoxInputs now = boxInputs();
  // Comparing bytes works because the struct is nine floats without padding. Zero and negative
  // zero count as different, which costs only a recomputation.
  if (boxKnown_ && std::memcmp(&now, &boxFrom_, sizeof now) == 0) return box_;
  box_ = transformRect(Rect(0, 0, contentSize_.width, contentSize_.height), nodeToParentTransform());
  boxFrom_ = now;
  boxKnown_ = true;
  return box_;
}

// A refused action is still returned, so a non-null result does not show that it started.
Action* Node::runAction(Action* action) {
  if (!contractHolds(action != nullptr, "runAction: null action ignored")) return nullptr;
  Director& d = Director::instance();
  if (!contractHolds(!action->isRunning(), "runAction: %s is already running; ignored", action->typeName())) {
    return action;
  }
  std::shared_ptr<Action> owned;
  // A pooled action comes from the director with its ownership; one that has left the pool must be
  // un-nested and have this node as its target.
  if (action->pooled_) {
    owned = d.adoptAction(action);
  } else if (!action->nested_ && action->target() == this) {
    // Restarting an action that ran here before (an ActionRef kept it).
    owned = action->shared_from_this();
  } else {
    contractHolds(false, "runAction: %s belongs to another node or action; ignored", action->typeName());
    return action;
  }
  d.actionManager().add(this, std::move(owned));
  return action;
}

void Node::stopAction(Action* action) {
  if (action != nullptr) Director::instance().actionManager().remove(this, action);
}

void Node::stopAllActions() { Director::instance().actionManager().removeAll(this); }

int Node::numberOfRunningActions() const { return actionEntries_; }

void Node::scheduleSelector(Selector fn, float interval, unsigned repeat, float delay) {
  Director::instance().scheduler().schedule(this, fn, interval, repeat, delay);
}

void Node::unscheduleSelector(Selector fn) { Director::instance().scheduler().unschedule(this, fn); }

bool Node::isSelectorScheduled(Selector fn) const {
  return Director::instance().scheduler().isScheduled(this, fn);
}

void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAll(this); }

void Node::scheduleUpdate() { Director::instance().scheduler().scheduleUpdate(this); }

void Node::unscheduleUpdate() { Director::instance().scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

// An override has to call this base version, since addChild and removeFromParent decide by
// running_ whether a subtree must enter or exit.
void Node::onEnter() { running_ = true; }

void Node::onExit() { running_ = false; }

// The node itself goes before its children both on entering and on leaving.
void Node::setRunningRecursive(bool running) {
  if (running) {
    onEnter();
  } else {
    onExit();
  }
  for (Node* c : children_) c->setRunningRecursive(running);
}

void Node::inspect(Inspector& out) const {
  out.value("x", position_.x);
  out.value("y", position_.y);
  out.value("sx", scaleX_);
  out.value("sy", scaleY_);
  out.value("rotation", rotation_);
  out.value("opacity", opacity_);
  out.value("visible", visible_);
  out.value("z", z_);
  out.value("actions", actionEntries_);
  out.value("w", contentSize_.width);
  out.value("h", contentSize_.height);
}

}  // namespace engine
