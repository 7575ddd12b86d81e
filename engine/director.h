#pragma once
// The director: owns the running scene, the action manager, the scheduler,
// the event dispatcher and the engine services, and advances them all in one
// explicit frame step.
//
// One frame step, in order: input already queued is delivered; actions
// advance; timers fire; a scene change asked for during the step takes effect
// at its end; the frame is drawn (when a renderer is installed).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/action_manager.h"
#include "engine/events.h"
#include "engine/host_bridge.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/texture_cache.h"
#include "engine/view.h"

namespace engine {

class Audio;
class Action;
class Node;
class Renderer;
class SaveStore;
class Scene;
class TextMeasurer;

class Director {
 public:
  static Director& instance();

  // --- view and frame -------------------------------------------------------
  View* view() const { return view_.get(); }
  void setView(std::unique_ptr<View> v) { view_ = std::move(v); }
  // Window size in points (the view's frame size; 1024 x 768 without a view).
  Size winSize() const;
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double animationInterval() const { return interval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool displayStats() const { return displayStats_; }

  // --- scenes -----------------------------------------------------------------
  void runWithScene(Scene* scene);
  // At once (at the end of the current step when called during one).
  void replaceScene(Scene* scene);
  // Through a fade of the given seconds: the old scene darkens for the first
  // half, the new one appears for the second; input is off meanwhile.
  void replaceScene(Scene* scene, float fadeSeconds);
  // The running scene (during a fade: the incoming one).
  Scene* runningScene() const { return running_; }
  bool isTransitioning() const { return outgoing_ != nullptr; }
  Scene* outgoingScene() const { return outgoing_; }
  // Darkness of the fade veil now, 0..1, and which scene to draw under it.
  float veilAlpha() const;
  Scene* sceneToDraw() const;

  // --- run state -----------------------------------------------------------------
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  void end();
  bool hasEnded() const { return ended_; }

  // --- the frame step --------------------------------------------------------------
  void step(double dt);
  uint64_t frames() const { return frames_; }
  double totalTime() const { return totalTime_; }

  // --- input (window points; view coordinates are derived) ---------------------
  // Queued input is delivered at the start of the next step.
  void queueTouchBegan(int id, Vec2 window);
  void queueTouchMoved(int id, Vec2 window);
  void queueTouchEnded(int id, Vec2 window);
  void queueKeyReleased(int code);
  // Delivered at once (between steps), as the scenario runner does.
  void touchBegan(int id, Vec2 window);
  void touchMoved(int id, Vec2 window);
  void touchEnded(int id, Vec2 window);
  void keyReleased(int code);
  Vec2 convertToGL(Vec2 view) const;
  Vec2 convertToUI(Vec2 window) const;

  // --- services ------------------------------------------------------------------
  ActionManager& actionManager() { return actions_; }
  Scheduler& scheduler() { return scheduler_; }
  EventDispatcher& eventDispatcher() { return events_; }
  TextureCache& textureCache() { return textures_; }
  Random& random() { return random_; }
  HostBridge& host() { return host_; }
  Audio& audio();
  void setAudio(std::unique_ptr<Audio> a);
  SaveStore& store();
  void setStore(std::unique_ptr<SaveStore> s);
  bool hasStore() const { return store_ != nullptr; }
  void setRenderer(Renderer* r) { renderer_ = r; }
  Renderer* renderer() const { return renderer_; }
  void setTextMeasurer(TextMeasurer* m) { measurer_ = m; }
  TextMeasurer* textMeasurer() const { return measurer_; }

  // --- engine internals ------------------------------------------------------------
  // Newly created objects wait here until adopted; the rest are freed at the
  // end of the step.
  Node* poolNode(Node* n);
  void adoptNode(Node* n);
  Action* poolAction(Action* a);
  std::shared_ptr<Action> adoptAction(Action* a);
  void buryNode(Node* n);  // removed from its parent: freed at the end of the step
  void drainPools();
  uint64_t nextArrival() { return ++arrival_; }

  // Destroys every scene and forgets all state (tests start from here).
  void reset();
  // Hosts that call game code outside a step (launch, background) hold one
  // for the call, so that a scene change asked for inside waits until the
  // call returns.
  class CallbackScope {
   public:
    explicit CallbackScope(Director& director);
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

   private:
    Director& director_;
  };

 private:
  Director();
  ~Director();
  void afterCallback();
  void applyPendingScene();
  void finishTransition();
  void destroyScene(Scene* s);
  void deliverQueuedInput();
  bool inputBlocked() const;

  std::unique_ptr<View> view_;
  double interval_ = 1.0 / 60;
  bool displayStats_ = false;

  Scene* running_ = nullptr;   // owned
  Scene* outgoing_ = nullptr;  // owned, during a fade
  float fadeDuration_ = 0;
  double fadeElapsed_ = 0;
  Scene* pending_ = nullptr;   // owned until it runs
  float pendingFade_ = -1;
  bool inStep_ = false;
  int callbackDepth_ = 0;

  bool paused_ = false;
  bool ended_ = false;
  uint64_t frames_ = 0;
  double totalTime_ = 0;
  uint64_t arrival_ = 0;

  ActionManager actions_;
  Scheduler scheduler_;
  EventDispatcher events_;
  TextureCache textures_;
  Random random_;
  HostBridge host_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<SaveStore> store_;
  Renderer* renderer_ = nullptr;
  TextMeasurer* measurer_ = nullptr;

  std::vector<Node*> nodePool_;
  std::vector<std::shared_ptr<Action>> actionPool_;
  std::vector<Node*> graveyard_;

  struct QueuedInput {
    enum Kind { Began, Moved, Ended, Key } kind;
    int id;
    Vec2 window;
  };
  std::deque<QueuedInput> queued_;
};

}  // namespace engine
