#pragma once
// Timed actions. An action is made with create(), started on a node with
// Node::runAction and then belongs to the engine, which lets it go once it
// has ended. A pointer to an action stays valid after its end only while an
// ActionRef holds it (see keep). Every finite action is a function of t in
// [0, 1]; t = 1 sets exactly the target value.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Node;
class Sprite;

class Action : public std::enable_shared_from_this<Action> {
 public:
  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // Seconds; 0 for instant actions; < 0 for actions that never end.
  virtual double duration() const = 0;
  virtual const char* typeName() const = 0;

  Node* target() const { return target_; }
  bool isDone() const { return done_; }
  bool isRunning() const { return running_; }

  // --- engine side ---------------------------------------------------------
  // Resets the action to its beginning for target.
  virtual void startWithTarget(Node* target);
  // Advances by dt seconds of the action's own time. Returns the part of dt
  // left over once the action has ended (0 while it goes on).
  virtual double advance(double dt);
  // Applies the state at t (0..1). Used by sequences, repeats and easings.
  virtual void update(float t) = 0;
  // Called when the action is stopped before its end.
  virtual void stop();
  // Marks the natural end; subclasses use it for exact end bookkeeping.
  virtual void complete();

  bool started() const { return started_; }
  void setRunning(bool r) { running_ = r; }
  // Owned by a composite action from now on; it never runs on its own.
  void markNested() { nested_ = true; }

 protected:
  Action() = default;
  // Adopted by the engine's pool until run or nested into another action.
  static Action* pool(Action* a);
  // The two halves of a plain step towards an end at `length` (counted as
  // reached within `tolerance`): the time runs on and gives the t to update
  // to; after the update, the action completes at its end and gives the
  // time left over. Sequences use them to update themselves directly.
  struct Reach {
    bool end;
    float t;
  };
  Reach runOn(double dt, double length, double tolerance) {
    elapsed_ += dt;
    const bool end = length <= 0 || elapsed_ >= length - tolerance;
    return {end, end ? 1.0f : static_cast<float>(elapsed_ / length)};
  }
  double settle(const Reach& reach, double length) {
    if (halted_ || !reach.end) return 0;
    complete();
    return std::max(0.0, elapsed_ - std::max(length, 0.0));
  }
  friend class ActionManager;
  friend class Director;
  friend class Node;
  friend class Sequence;
  friend class Spawn;
  friend class Repeat;
  friend class RepeatForever;
  friend class EaseAction;

  Node* target_ = nullptr;
  bool pooled_ = false;
  bool nested_ = false;  // a child of a composite action, which owns it
  bool halted_ = false;
  double elapsed_ = 0;
  bool started_ = false;
  bool done_ = false;
  bool running_ = false;
};

// A hold on an action that keeps it alive, and pointers to it valid, after
// it has ended: for fields that keep an action they started.
template <class T>
using ActionRef = std::shared_ptr<T>;

template <class T>
ActionRef<T> keep(T* action) {
  if (action == nullptr) return nullptr;
  return std::static_pointer_cast<T>(action->shared_from_this());
}

// Takes an action out of the pool so that a composite action can own it.
std::shared_ptr<Action> adoptAction(Action* a);

// --- interval actions ---------------------------------------------------------

class DelayTime : public Action {
 public:
  static DelayTime* create(float seconds);
  double duration() const override { return d_; }
  const char* typeName() const override { return "DelayTime"; }
  void update(float) override {}

 private:
  explicit DelayTime(float d) : d_(d) {}
  float d_;
};

// Base of actions that move the node; their offsets add up on one node.
class PositionAction : public Action {
 public:
  double duration() const override { return d_; }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  void complete() override;

 protected:
  explicit PositionAction(float d) : d_(d) {}
  // Offset from the start position at t.
  virtual Vec2 offsetAt(float t) const = 0;
  // Settled position after the end, given the settled position before.
  virtual Vec2 settle(Vec2 before) const = 0;
  virtual void onStart() {}
  float d_;
  Vec2 start_;
  Vec2 applied_;
  bool counted_ = false;
};

class MoveBy : public PositionAction {
 public:
  static MoveBy* create(float seconds, Vec2 delta);
  const char* typeName() const override { return "MoveBy"; }

 protected:
  MoveBy(float d, Vec2 delta) : PositionAction(d), delta_(delta) {}
  Vec2 offsetAt(float t) const override;
  Vec2 settle(Vec2 before) const override { return before + delta_; }
  Vec2 delta_;
};

class MoveTo : public PositionAction {
 public:
  static MoveTo* create(float seconds, Vec2 target);
  const char* typeName() const override { return "MoveTo"; }

 protected:
  MoveTo(float d, Vec2 to) : PositionAction(d), to_(to) {}
  void onStart() override;
  Vec2 offsetAt(float t) const override;
  Vec2 settle(Vec2) const override { return to_; }
  Vec2 to_;
  Vec2 delta_;
};

// Hops of the given height; ends at start + delta exactly.
class JumpBy : public PositionAction {
 public:
  static JumpBy* create(float seconds, Vec2 delta, float height, int jumps);
  const char* typeName() const override { return "JumpBy"; }

 protected:
  JumpBy(float d, Vec2 delta, float h, int j) : PositionAction(d), delta_(delta), height_(h), jumps_(j) {}
  Vec2 offsetAt(float t) const override;
  Vec2 settle(Vec2 before) const override { return before + delta_; }
  Vec2 delta_;
  float height_;
  int jumps_;
};

class ScaleTo : public Action {
 public:
  static ScaleTo* create(float seconds, float s) { return create(seconds, s, s); }
  static ScaleTo* create(float seconds, float sx, float sy);
  double duration() const override { return d_; }
  const char* typeName() const override { return "ScaleTo"; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  ScaleTo(float d, float sx, float sy) : d_(d), toX_(sx), toY_(sy) {}
  float d_, toX_, toY_, fromX_ = 1, fromY_ = 1;
};

// Turns the shorter way round and ends exactly at the given angle.
class RotateTo : public Action {
 public:
  static RotateTo* create(float seconds, float degrees);
  double duration() const override { return d_; }
  const char* typeName() const override { return "RotateTo"; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateTo(float d, float deg) : d_(d), to_(deg) {}
  float d_, to_, from_ = 0, diff_ = 0;
};

class RotateBy : public Action {
 public:
  static RotateBy* create(float seconds, float degrees);
  double duration() const override { return d_; }
  const char* typeName() const override { return "RotateBy"; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateBy(float d, float deg) : d_(d), by_(deg) {}
  float d_, by_, from_ = 0;
};

// Opacity from + (to − from) × t, truncated; exactly `to` at the end.
class FadeTo : public Action {
 public:
  static FadeTo* create(float seconds, int opacity);
  double duration() const override { return d_; }
  const char* typeName() const override { return "FadeTo"; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo(float d, int to) : d_(d), to_(to) {}
  float d_;
  int to_;
  int from_ = 255;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float seconds);
  const char* typeName() const override { return "FadeIn"; }

 private:
  explicit FadeIn(float d) : FadeTo(d, 255) {}
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float seconds);
  const char* typeName() const override { return "FadeOut"; }

 private:
  explicit FadeOut(float d) : FadeTo(d, 0) {}
};

// --- frame animation -----------------------------------------------------------

// A list of picture names shown one after another, `delay` seconds each.
// Shared by the field that holds it and the animate actions made of it.
class Animation {
 public:
  static std::shared_ptr<Animation> create(std::vector<std::string> frames, float delayPerFrame);
  const std::vector<std::string>& frames() const { return frames_; }
  float delayPerFrame() const { return delay_; }
  void addFrame(const std::string& picture) { frames_.push_back(picture); }
  void setDelayPerFrame(float d) { delay_ = d; }
  double duration() const { return delay_ * static_cast<double>(frames_.size()); }

  Animation(std::vector<std::string> frames, float delay) : frames_(std::move(frames)), delay_(delay) {}

 private:
  std::vector<std::string> frames_;
  float delay_;
};

using AnimationRef = std::shared_ptr<Animation>;

// Frame i shows from i × delay; leaves the last frame on the sprite.
class Animate : public Action {
 public:
  static Animate* create(AnimationRef animation);
  double duration() const override { return animation_->duration(); }
  const char* typeName() const override { return "Animate"; }
  const Animation* animation() const { return animation_.get(); }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit Animate(AnimationRef a) : animation_(std::move(a)) {}
  AnimationRef animation_;
  int shown_ = -1;
};

// --- instant actions ---------------------------------------------------------

class CallFunc : public Action {
 public:
  static CallFunc* create(std::function<void()> fn);
  double duration() const override { return 0; }
  const char* typeName() const override { return "CallFunc"; }
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  std::function<void()> fn_;
  bool called_ = false;
};

class Place : public Action {
 public:
  static Place* create(Vec2 p);
  double duration() const override { return 0; }
  const char* typeName() const override { return "Place"; }
  void update(float t) override;

 private:
  explicit Place(Vec2 p) : p_(p) {}
  Vec2 p_;
};

class Hide : public Action {
 public:
  static Hide* create();
  double duration() const override { return 0; }
  const char* typeName() const override { return "Hide"; }
  void update(float t) override;

 private:
  Hide() = default;
};

// --- composites -----------------------------------------------------------------

// Children one after another; time spills from one child into the next.
// The last child may be endless (a fade-in, then a loop for ever): the
// sequence then never ends either.
class Sequence : public Action {
 public:
  static Sequence* create(std::vector<Action*> actions);
  template <class... A>
  static Sequence* create(A*... actions) {
    return create(std::vector<Action*>{static_cast<Action*>(actions)...});
  }
  double duration() const override { return endless_ ? -1 : total_; }
  const char* typeName() const override { return "Sequence"; }
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void update(float t) override;
  void stop() override;

 private:
  Sequence() = default;
  std::vector<std::shared_ptr<Action>> children_;  // the finite ones
  // Each child's place in time, read once when made (it never changes):
  // asking each child on every update was a virtual call per child per frame.
  struct Span {
    double start, duration, end;
  };
  std::vector<Span> spans_;
  double total_ = 0;  // of the finite children
  double tolerance_ = 0;  // how near an end counts as reached
  bool endsInOrder_ = true;  // false only where a stand-in wait ends early
  int current_ = -1;  // child last updated
  std::shared_ptr<Action> endless_;
  bool endlessStarted_ = false;
};

// Children together; lasts as long as the longest.
class Spawn : public Action {
 public:
  static Spawn* create(std::vector<Action*> actions);
  template <class... A>
  static Spawn* create(A*... actions) {
    return create(std::vector<Action*>{static_cast<Action*>(actions)...});
  }
  double duration() const override { return total_; }
  const char* typeName() const override { return "Spawn"; }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Spawn() = default;
  std::vector<std::shared_ptr<Action>> children_;
  std::vector<double> durations_;  // read once when made, as a sequence does
  std::vector<char> finished_;  // bytes: quicker to read on every update than bits
  double total_ = 0;
  double tolerance_ = 0;  // how near an end counts as reached
};

class Repeat : public Action {
 public:
  static Repeat* create(Action* inner, unsigned times);
  double duration() const override { return inner_->duration() * times_; }
  const char* typeName() const override { return "Repeat"; }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Repeat(std::shared_ptr<Action> inner, unsigned times) : inner_(std::move(inner)), times_(times) {}
  std::shared_ptr<Action> inner_;
  unsigned times_;
  unsigned round_ = 0;
};

class RepeatForever : public Action {
 public:
  static RepeatForever* create(Action* inner);
  double duration() const override { return -1; }
  const char* typeName() const override { return "RepeatForever"; }
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void update(float) override {}
  void stop() override;

 private:
  explicit RepeatForever(std::shared_ptr<Action> inner) : inner_(std::move(inner)) {}
  std::shared_ptr<Action> inner_;
};

// Reshapes t of the wrapped action.
class EaseAction : public Action {
 public:
  double duration() const override { return inner_->duration(); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  explicit EaseAction(std::shared_ptr<Action> inner) : inner_(std::move(inner)) {}
  virtual float ease(float t) const = 0;
  std::shared_ptr<Action> inner_;
};

class EaseBounceInOut : public EaseAction {
 public:
  static EaseBounceInOut* create(Action* inner);
  const char* typeName() const override { return "EaseBounceInOut"; }

 private:
  using EaseAction::EaseAction;
  float ease(float t) const override;
};

}  // namespace engine
