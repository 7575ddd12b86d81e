#pragma once
// Input: touches and key releases, delivered to listeners that belong to
// nodes, asked in drawing order (topmost first).
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {

class Node;

constexpr int kKeyBack = 6;
// A desktop's pause key: P, and Escape on a screen that pauses with it
// (escapeKeyCode()). Screens without a pause ignore it.
constexpr int kKeyPause = 80;

// What Escape means on the running screen: the pause key where the screen
// pauses with it, elsewhere the back key.
int escapeKeyCode();

class Touch {
 public:
  Touch(int id, Vec2 windowLocation, Vec2 viewLocation)
      : id_(id), location_(windowLocation), view_(viewLocation), start_(windowLocation), previous_(windowLocation) {}
  int id() const { return id_; }
  // Window space: origin bottom left, y up, points.
  Vec2 location() const { return location_; }
  // View space: origin top left, y down.
  Vec2 locationInView() const { return view_; }
  Vec2 startLocation() const { return start_; }
  Vec2 previousLocation() const { return previous_; }
  void moveTo(Vec2 windowLocation, Vec2 viewLocation) {
    previous_ = location_;
    location_ = windowLocation;
    view_ = viewLocation;
  }

 private:
  int id_;
  Vec2 location_, view_, start_, previous_;
};

class EventListener {
 public:
  virtual ~EventListener() = default;
  Node* node() const { return node_; }
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

 private:
  friend class EventDispatcher;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool removed_ = false;
};

// One touch at a time per callback; every finger is its own sequence.
class TouchListener : public EventListener {
 public:
  static std::unique_ptr<TouchListener> make() { return std::make_unique<TouchListener>(); }
  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;
  void setSwallowTouches(bool s) { swallow_ = s; }
  bool swallowTouches() const { return swallow_; }
  // Engine side: menus are not gated by their layer's touch switch.
  bool ignoresLayerSwitch = false;

 private:
  bool swallow_ = false;
};

class KeyListener : public EventListener {
 public:
  static std::unique_ptr<KeyListener> make() { return std::make_unique<KeyListener>(); }
  std::function<void(int keyCode)> onKeyPressed;
  std::function<void(int keyCode)> onKeyReleased;
};

class EventDispatcher {
 public:
  // The listener belongs to node and is asked in node's drawing order.
  // Returns the listener, which lives until node is destroyed or it is removed.
  TouchListener* addListener(std::unique_ptr<TouchListener> l, Node* node);
  KeyListener* addListener(std::unique_ptr<KeyListener> l, Node* node);
  void removeListener(EventListener* l);
  void removeListenersFor(Node* node);
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

  // Delivery (the director filters these during scene transitions).
  void touchBegan(int id, Vec2 windowLocation, Vec2 viewLocation);
  void touchMoved(int id, Vec2 windowLocation, Vec2 viewLocation);
  void touchEnded(int id, Vec2 windowLocation, Vec2 viewLocation);
  void touchCancelled(int id, Vec2 windowLocation, Vec2 viewLocation);
  void keyPressed(int code);
  void keyReleased(int code);
  // Forgets every touch in progress (claims and positions).
  void cancelAllTouches();
  void clear();

 private:
  struct ActiveTouch {
    std::unique_ptr<Touch> touch;
    std::vector<TouchListener*> claimers;
  };
  template <class L>
  std::vector<L*> ordered(const std::vector<std::unique_ptr<L>>& all) const;
  bool gateOpen(const EventListener* l, bool touch) const;
  void purge();
  ActiveTouch* find(int id);
  void endTouch(int id, Vec2 w, Vec2 v, bool cancelled);

  std::vector<std::unique_ptr<TouchListener>> touchListeners_;
  std::vector<std::unique_ptr<KeyListener>> keyListeners_;
  std::vector<ActiveTouch> active_;
  bool enabled_ = true;
  int dispatching_ = 0;
};

}  // namespace engine
