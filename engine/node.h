#pragma once
// The scene tree. A node owns its children; game code keeps plain pointers,
// which stay valid until the node is removed or its scene is destroyed.
// Freshly created nodes wait in the engine's pool until added to a parent;
// nodes never adopted are freed at the end of the frame step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/selector.h"

namespace engine {

class Action;
class Inspector;

class Node {
 public:
  static Node* create();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- tree -------------------------------------------------------------
  // Adds child (which must have no parent) drawn by (z, order of arrival).
  void addChild(Node* child, int localZOrder = 0);
  // Detaches this node now; it is destroyed at the end of the frame step.
  void removeFromParent();
  void removeAllChildren();
  Node* parent() const { return parent_; }
  // Children in drawing order: by z-order, then order of arrival.
  const std::vector<Node*>& children() const;
  void setLocalZOrder(int z);
  int localZOrder() const { return z_; }
  uint64_t orderOfArrival() const { return arrival_; }

  // --- geometry (points, in the parent's space) -------------------------
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  Vec2 position() const { return position_; }
  float positionX() const { return position_.x; }
  float positionY() const { return position_.y; }

  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 anchorPoint() const { return anchor_; }

  void setScale(float s) { scaleX_ = s; scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }

  // Degrees, clockwise as on screen.
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }

  void setContentSize(Size s) { contentSize_ = s; }
  Size contentSize() const { return contentSize_; }

  // Mirrors the node's own drawing left to right (children are not mirrored).
  void setFlippedX(bool f) { flippedX_ = f; }
  bool isFlippedX() const { return flippedX_; }

  // --- look ----------------------------------------------------------------
  // 0..255, stored exactly as set (clamped). Not passed down to children.
  void setOpacity(int opacity);
  int opacity() const { return opacity_; }
  // Hides the node and its subtree from drawing only.
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  void setColor(Color3B c) { color_ = c; }
  Color3B color() const { return color_; }

  // --- transforms ----------------------------------------------------------
  // Own space → parent's space. The parent's space has its origin at the
  // parent's bottom-left content corner.
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // Content rectangle through the node's own transform, in the parent's space.
  Rect boundingBox() const;

  // --- actions -----------------------------------------------------------
  // Starts action on this node; its first update comes in the next step.
  // An ended action may run again here while an ActionRef keeps it.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopAllActions();
  int numberOfRunningActions() const;

  // --- schedules, keyed by (this node, member function) --------------------
  template <class T>
  void schedule(void (T::*fn)(float), float interval, unsigned repeat, float delay) {
    scheduleSelector(toSelector(fn), interval, repeat, delay);
  }
  template <class T>
  void schedule(void (T::*fn)(float), float interval) {
    scheduleSelector(toSelector(fn), interval, kRepeatForever, 0);
  }
  template <class T>
  void scheduleOnce(void (T::*fn)(float), float delay) {
    scheduleSelector(toSelector(fn), 0, 0, delay);
  }
  template <class T>
  void unschedule(void (T::*fn)(float)) {
    unscheduleSelector(toSelector(fn));
  }
  template <class T>
  bool isScheduled(void (T::*fn)(float)) const {
    return isSelectorScheduled(toSelector(fn));
  }
  void unscheduleAllCallbacks();
  // Calls update(dt) every frame step (particle emitters use it).
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);

  void scheduleSelector(Selector fn, float interval, unsigned repeat, float delay);
  void unscheduleSelector(Selector fn);
  bool isSelectorScheduled(Selector fn) const;

  // --- life in the running scene --------------------------------------------
  // True while the node is part of a running scene: only then do its actions
  // and timers advance and its listeners hear input.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();

  // --- description --------------------------------------------------------
  // Short type name ("Node", "Sprite", "Label", ...).
  virtual const char* typeName() const { return "Node"; }
  // Writes the node's state as fields of an object.
  virtual void inspect(Inspector& out) const;

 protected:
  Node();
  // Subclasses set their defaults here.
  Vec2 anchor_{0, 0};

 private:
  // The engine's parts that keep books on the node.
  friend class ActionManager;
  friend class Director;
  friend class EventDispatcher;
  friend class PositionAction;
  friend class Scheduler;

  // Moves the node without touching its settled position (position actions).
  void shiftPosition(Vec2 d) { position_ += d; }

  // Engine bookkeeping: counts kept so that destruction stays cheap.
  bool pooled_ = false;
  int actionEntries_ = 0;
  int timerEntries_ = 0;
  int listenerEntries_ = 0;
  // Positions reached exactly once every position action on the node has ended.
  int positionActionsRunning_ = 0;
  Vec2 settledPosition_;

  void sortChildren() const;
  void setRunningRecursive(bool running);

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;  // owned
  mutable bool childrenDirty_ = false;
  int z_ = 0;
  uint64_t arrival_ = 0;

  Vec2 position_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  Size contentSize_;
  // The last bounding box and what it was worked out from, bit for bit: most
  // boxes asked for (the targets a dragged item is tried on at every move)
  // have not changed since the last time.
  struct BoxInputs {
    float x, y, anchorX, anchorY, width, height, scaleX, scaleY, rotation;
  };
  BoxInputs boxInputs() const;
  mutable BoxInputs boxFrom_{};
  mutable Rect box_;
  mutable bool boxKnown_ = false;
  bool flippedX_ = false;
  int opacity_ = 255;
  bool visible_ = true;
  Color3B color_;
  bool running_ = false;
};

}  // namespace engine
