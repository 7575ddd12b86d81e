#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/contract.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {
namespace {
// Accumulated frame steps of 1/60 s are not exact; an end within this much
// of its time counts as reached, so ends fall on the expected frame.
constexpr double kTimeEpsilon = 1e-6;

// Composites see their time as a float t in [0, 1], good to about 2^-24 of
// their span (and float durations carry the same rounding), so a long
// sequence would otherwise reach a child's end a frame late.
double reachTolerance(double span) { return kTimeEpsilon + std::abs(span) * 0x1p-22; }

// A composite takes ownership of its children; a pointer already owned
// elsewhere (put in twice) is replaced by a plain wait of its length.
std::shared_ptr<Action> adoptChild(Action* a) {
  // The length is read before ownership is handed over, because the replacement wait needs it. A
  // negative length, which marks an endless action, becomes a wait of 0.
  double d = a->duration();
  std::shared_ptr<Action> owned = adoptAction(a);
  if (!owned) owned = adoptAction(DelayTime::create(static_cast<float>(std::max(0.0, d))));
  owned->markNested();
  return owned;
}

// Fraction of a child's own span that has passed at `now`, held to [0, 1]. A child starting at 1 s
// and lasting 2 s is at 0.25 when now is 1.5; a child of no length is at its end at once.
float localT(double now, double start, double duration) {
  if (duration <= 0) return 1.0f;
  double t = (now - start) / duration;
  return static_cast<float>(std::clamp(t, 0.0, 1.0));
}
}  // namespace

Action* Action::pool(Action* a) { return Director::instance().poolAction(a); }

std::shared_ptr<Action> adoptAction(Action* a) { return Director::instance().adoptAction(a); }

// Clears the state of the previous run, so one object can be run many times, as the repeats do.
// Overrides call this before they read the node's start values.
void Action::startWithTarget(Node* target) {
  target_ = target;
  elapsed_ = 0;
  started_ = true;
  done_ = false;
  halted_ = false;
}

double Action::advance(double dt) {
  const double d = duration();
  const Reach reach = runOn(dt, d, reachTolerance(d));
  update(reach.t);
  return settle(reach, d);
}

// A stopped action is halted but not done, so the composites can tell a run that was cut off from
// one that reached its end.
void Action::stop() { halted_ = true; }

void Action::complete() { done_ = true; }

// --- DelayTime --------------------------------------------------------------------

DelayTime* DelayTime::create(float seconds) {
  return static_cast<DelayTime*>(pool(new DelayTime(seconds)));
}

// --- position actions ---------------------------------------------------------------

void PositionAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  // The first position action to start on a node records where it stands as the common base. Later
  // ones join the count and leave the base alone, since the node is already displaced by then.
  if (target->positionActionsRunning_ == 0) target->settledPosition_ = target->position();
  ++target->positionActionsRunning_;
  counted_ = true;
  start_ = target->position();
  applied_ = Vec2();
  onStart();
}

// Moves the node only by the change since the last update, so several position actions running at
// once add up. A move of 100 seen at t 0.25 and then 0.5 shifts by 25 and then by 25 more.
void PositionAction::update(float t) {
  Vec2 offset = offsetAt(t);
  target_->shiftPosition(offset - applied_);
  applied_ = offset;
}

void PositionAction::stop() {
  // The flag keeps the node's count from dropping twice when a stop follows a completion or
  // another stop.
  if (counted_) {
    counted_ = false;
    // What it moved so far stays: actions still running beside it settle
    // from here, not from where this one started.
    target_->settledPosition_ += applied_;
    --target_->positionActionsRunning_;
  }
  Action::stop();
}

void PositionAction::complete() {
  Action::complete();
  if (!counted_) return;
  counted_ = false;
  // Folds this action's end into the settled position, which the node takes on once the count
  // reaches zero.
  target_->settledPosition_ = settle(target_->settledPosition_);
  // Once every position action on the node has ended, it stands exactly
  // where their end points say, free of rounding.
  if (--target_->positionActionsRunning_ == 0) target_->setPosition(target_->settledPosition_);
}

MoveBy* MoveBy::create(float seconds, Vec2 delta) {
  return static_cast<MoveBy*>(pool(new MoveBy(seconds, delta)));
}

Vec2 MoveBy::offsetAt(float t) const { return t >= 1 ? delta_ : delta_ * t; }

MoveTo* MoveTo::create(float seconds, Vec2 target) {
  return static_cast<MoveTo*>(pool(new MoveTo(seconds, target)));
}

// The distance is measured when the move starts, not when it is created, so inside a sequence it
// begins from wherever the earlier children left the node.
void MoveTo::onStart() { delta_ = to_ - start_; }

Vec2 MoveTo::offsetAt(float t) const { return t >= 1 ? delta_ : delta_ * t; }

JumpBy* JumpBy::create(float seconds, Vec2 delta, float height, int jumps) {
  return static_cast<JumpBy*>(pool(new JumpBy(seconds, delta, height, std::max(jumps, 1))));
}

// Each hop is the parabola 4f(1 - f), which is 0 at both ends and 1 in the middle, laid over the
// straight line to delta. With two jumps of height 40, t 0.25 gives f 0.5 and a hop of 40, and t
// 0.5 gives f 0, back on the line.
Vec2 JumpBy::offsetAt(float t) const {
  if (t >= 1) return delta_;
  float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  float hop = height_ * 4 * frac * (1 - frac);
  return {delta_.x * t, hop + delta_.y * t};
}

// --- scale, rotation, opacity, tint ---------------------------------------------------

ScaleTo* ScaleTo::create(float seconds, float sx, float sy) {
  return static_cast<ScaleTo*>(pool(new ScaleTo(seconds, sx, sy)));
}

void ScaleTo::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  fromX_ = target->scaleX();
  fromY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  // The end value is set directly, not interpolated, so no rounding is left in it.
  if (t >= 1) {
    target_->setScale(toX_, toY_);
  } else {
    target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
  }
}

RotateTo* RotateTo::create(float seconds, float degrees) {
  return static_cast<RotateTo*>(pool(new RotateTo(seconds, degrees)));
}

void RotateTo::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  from_ = target->rotation();
  // Takes the shorter way round. From 350 to 10 the difference is -340, which becomes +20, so the
  // node turns through 360 towards 370 and the last update sets it to exactly 10.
  diff_ = std::fmod(to_ - from_, 360.0f);
  if (diff_ > 180) diff_ -= 360;
  if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) { target_->setRotation(t >= 1 ? to_ : from_ + diff_ * t); }

RotateBy* RotateBy::create(float seconds, float degrees) {
  return static_cast<RotateBy*>(pool(new RotateBy(seconds, degrees)));
}

void RotateBy::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  from_ = target->rotation();
}

// Unlike RotateTo there is no wrapping, so 720 degrees makes two full turns, and repeated rounds
// keep adding to the angle.
void RotateBy::update(float t) { target_->setRotation(from_ + by_ * (t >= 1 ? 1.0f : t)); }

FadeTo* FadeTo::create(float seconds, int opacity) {
  return static_cast<FadeTo*>(pool(new FadeTo(seconds, std::clamp(opacity, 0, 255))));
}

void FadeTo::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  from_ = target->opacity();
}

void FadeTo::update(float t) {
  if (t >= 1) {
    target_->setOpacity(to_);
  } else {
    float v = static_cast<float>(from_) + static_cast<float>(to_ - from_) * t;
    // The cast drops the fraction: halfway from 255 to 0 is 127.5, shown as 127.
    target_->setOpacity(static_cast<int>(v));
  }
}

FadeIn* FadeIn::create(float seconds) { return static_cast<FadeIn*>(pool(new FadeIn(seconds))); }

FadeOut* FadeOut::create(float seconds) { return static_cast<FadeOut*>(pool(new FadeOut(seconds))); }

// --- frame animation -------------------------------------------------------------------

AnimationRef Animation::create(std::vector<std::string> frames, float delayPerFrame) {
  return std::make_shared<Animation>(std::move(frames), delayPerFrame);
}

Animate* Animate::create(AnimationRef animation) {
  if (animation == nullptr) {
    log("Animate: null animation");
    // An empty animation stands in for null; update() returns early when there are no frames.
    animation = Animation::create({}, 0);
  }
  return static_cast<Animate*>(pool(new Animate(std::move(animation))));
}

void Animate::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  // No valid index equals -1, so the first update of each run sets its picture even if the last
  // run ended on the same frame.
  shown_ = -1;
}

void Animate::update(float t) {
  const auto& frames = animation_->frames();
  if (frames.empty()) return;
  int n = static_cast<int>(frames.size());
  int index;
  if (t >= 1) {
    index = n - 1;
  } else {
    // The number of frame delays in the whole length. With 0.4 s at 0.1 s per frame, t 0.5 gives 2
    // and so index 2; the small tolerance keeps a t rounded just below a boundary from showing the
    // earlier frame for one step more.
    double frames = animation_->duration() / animation_->delayPerFrame();
    double at = t * frames + reachTolerance(frames);
    index = std::min(n - 1, static_cast<int>(at));
  }
  if (index == shown_) return;
  shown_ = index;
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setPicture(frames[static_cast<size_t>(index)]);
}

// --- instant actions ---------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) {
  return static_cast<CallFunc*>(pool(new CallFunc(std::move(fn))));
}

void CallFunc::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  called_ = false;
}

void CallFunc::update(float t) {
  if (t >= 1 && !called_) {
    // Set before the call, so an update reached again from inside the callback does not call it
    // twice.
    called_ = true;
    if (fn_) fn_();
  }
}

Place* Place::create(Vec2 p) { return static_cast<Place*>(pool(new Place(p))); }
void Place::update(float) { target_->setPosition(p_); }

Hide* Hide::create() { return static_cast<Hide*>(pool(new Hide())); }
void Hide::update(float) { target_->setVisible(false); }

// --- Sequence ---------------------------------------------------------------------------------

Sequence* Sequence::create(std::vector<Action*> actions) {
  auto* s = new Sequence();
  s->children_.reserve(actions.size());
  s->spans_.reserve(actions.size());
  double at = 0;
  for (Action* a : actions) {
    if (a == nullptr) continue;
    // Nothing after an endless child could ever run: it is left to the pool.
    if (!contractHolds(!s->endless_, "Sequence: %s after an endless child never runs; left out", a->typeName())) {
      continue;
    }
    if (a->duration() < 0) {
      s->endless_ = adoptChild(a);
      continue;
    }
    const double start = at;
    at += a->duration();
    s->children_.push_back(adoptChild(a));
    // The adopted child may be a stand-in wait of a float length; its own
    // length is the one its end is found by.
    const double own = s->children_.back()->duration();
    s->spans_.push_back(Sequence::Span{start, own, start + own});
  }
  s->total_ = at;
  s->tolerance_ = reachTolerance(at);
  s->endsInOrder_ = std::is_sorted(s->spans_.begin(), s->spans_.end(),
                                    [](const Span& a, const Span& b) { return a.end < b.end; });
  return static_cast<Sequence*>(pool(s));
}

void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  current_ = -1;
  for (auto& c : children_) c->started_ = false;
  endlessStarted_ = false;
}

// With an endless last child: the finite children run as usual, and the
// time left over when they end goes on into the endless one.
double Sequence::advance(double dt) {
  if (!endless_) {
    // Every running sequence steps every frame: its length and update are
    // its own, with no virtual calls to find them.
    const Reach reach = runOn(dt, total_, tolerance_);
    Sequence::update(reach.t);
    return settle(reach, total_);
  }
  if (!endlessStarted_) {
    elapsed_ += dt;
    bool end = total_ <= 0 || elapsed_ >= total_ - tolerance_;
    update(end ? 1.0f : static_cast<float>(elapsed_ / total_));
    if (halted_ || !end) return 0;
    endlessStarted_ = true;
    dt = std::max(0.0, elapsed_ - total_);
    endless_->startWithTarget(target_);
  }
  endless_->advance(dt);
  return 0;
}

void Sequence::update(float t) {
  if (children_.empty()) return;
  int n = static_cast<int>(children_.size());
  double now = t >= 1 ? total_ : t * total_;
  // The child that `now` falls in: the first whose end lies beyond now.
  int index = n - 1;
  if (t < 1) {
    const double reached = now + tolerance_;
    // Time mostly goes forwards: with the ends in order, every child before
    // the current one has ended when the one just before it has.
    int from = 0;
    if (endsInOrder_ && current_ > 0 && spans_[static_cast<size_t>(current_ - 1)].end <= reached) from = current_;
    for (int i = from; i < n; ++i) {
      if (spans_[static_cast<size_t>(i)].end > reached) {
        index = i;
        break;
      }
    }
  }
  // Eased time may run backwards: undo the children beyond the new one.
  while (current_ > index) {
    Action* c = children_[static_cast<size_t>(current_)].get();
    if (c->started_ && !c->done_) {
      c->update(0);
      c->stop();
    }
    c->started_ = false;
    --current_;
  }
  // Children passed over end, in order, within this update.
  for (int i = std::max(current_, 0); i < index; ++i) {
    Action* c = children_[static_cast<size_t>(i)].get();
    if (!c->started_) c->startWithTarget(target_);
    if (!c->done_) {
      c->update(1);
      c->complete();
    }
    current_ = i;
    if (halted_) return;
  }
  Action* c = children_[static_cast<size_t>(index)].get();
  if (!c->started_ || (c->done_ && t < 1 && index > current_)) c->startWithTarget(target_);
  current_ = index;
  const Span& span = spans_[static_cast<size_t>(index)];
  float ct = t >= 1 ? 1.0f : localT(now, span.start, span.duration);
  c->update(ct);
  if (ct >= 1 && !c->done_ && !halted_) c->complete();
}

// At most one child is under way at a time, the endless one or the current one, so only that one
// needs stopping.
void Sequence::stop() {
  if (endlessStarted_) {
    endless_->stop();
  } else if (current_ >= 0) {
    Action* c = children_[static_cast<size_t>(current_)].get();
    if (c->started_ && !c->done_) c->stop();
  }
  Action::stop();
}

// --- Spawn ----------------------------------------------------------------------------------------

Spawn* Spawn::create(std::vector<Action*> actions) {
  auto* s = new Spawn();
  s->children_.reserve(actions.size());
  s->durations_.reserve(actions.size());
  for (Action* a : actions) {
    if (a == nullptr) continue;
    s->total_ = std::max(s->total_, std::max(0.0, a->duration()));
    s->children_.push_back(adoptChild(a));
    s->durations_.push_back(s->children_.back()->duration());
  }
  s->tolerance_ = reachTolerance(s->total_);
  s->finished_.assign(s->children_.size(), false);
  return static_cast<Spawn*>(pool(s));
}

void Spawn::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  for (auto& c : children_) c->startWithTarget(target);
  finished_.assign(children_.size(), false);
}

void Spawn::update(float t) {
  double now = t >= 1 ? total_ : t * total_;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (finished_[i]) continue;
    Action* c = children_[i].get();
    bool reached = t >= 1 || now + tolerance_ >= durations_[i];
    float ct = reached ? 1.0f : localT(now, 0, durations_[i]);
    c->update(ct);
    if (ct >= 1) {
      c->complete();
      finished_[i] = true;
    }
    if (halted_) return;
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (!finished_[i]) children_[i]->stop();
  }
  Action::stop();
}

// --- Repeat ----------------------------------------------------------------------------------------

Repeat* Repeat::create(Action* inner, unsigned times) {
  if (inner == nullptr) inner = DelayTime::create(0);
  return static_cast<Repeat*>(pool(new Repeat(adoptChild(inner), std::max(times, 1u))));
}

void Repeat::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  round_ = 0;
  inner_->startWithTarget(target);
}

void Repeat::update(float t) {
  double now = t >= 1 ? times_ : static_cast<double>(t) * times_;
  // The round is capped at the last one, so reaching the end finishes that round and does not
  // begin another. With three rounds, t 0.5 gives now 1.5: round 0 is ended, the inner action
  // restarts and gets 0.5.
  unsigned round = t >= 1 ? times_ - 1 : std::min(times_ - 1, static_cast<unsigned>(now + reachTolerance(times_)));
  while (round_ < round) {
    // Rounds passed within one update are each ended in full and restarted, so a callback runs
    // once per round and relative moves build on each other.
    inner_->update(1);
    inner_->complete();
    ++round_;
    if (halted_) return;
    inner_->startWithTarget(target_);
  }
  // The tolerance may have opened a round slightly before its time, which makes the difference
  // negative; the clamp turns that into 0.
  float it = t >= 1 ? 1.0f : static_cast<float>(std::clamp(now - round_, 0.0, 1.0));
  inner_->update(it);
  if (it >= 1 && !inner_->done_ && !halted_) inner_->complete();
}

void Repeat::stop() {
  if (!inner_->done_) inner_->stop();
  Action::stop();
}

RepeatForever* RepeatForever::create(Action* inner) {
  if (inner == nullptr) inner = DelayTime::create(1);
  return static_cast<RepeatForever*>(pool(new RepeatForever(adoptChild(inner))));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

double RepeatForever::advance(double dt) {
  double left = inner_->advance(dt);
  // A round may end inside a step; the rest of the step goes to the next.
  for (int guard = 0; inner_->done_ && !halted_ && guard < 1000; ++guard) {
    // For a round of 0.5 s and a step of 1.2 s, the first round leaves 0.7, the second 0.2, and
    // the third takes the rest. The guard bounds the rounds run in one step.
    inner_->startWithTarget(target_);
    // The inner action is already restarted and waits for the next step. One without length would
    // use up no time, so it gets a single round per step.
    if (left <= 0 || inner_->duration() <= 0) break;
    left = inner_->advance(left);
  }
  return 0;
}

void RepeatForever::stop() {
  if (!inner_->done_) inner_->stop();
  Action::stop();
}

// --- easing ---------------------------------------------------------------------------------------------

void EaseAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseAction::update(float t) {
  float e = t >= 1 ? 1.0f : (t <= 0 ? 0.0f : ease(t));
  inner_->update(e);
  // Completion follows the plain t, not the eased one, because a bounce can touch 1 midway and
  // fall back again.
  if (t >= 1 && !inner_->done_ && !halted_) inner_->complete();
}

void EaseAction::stop() {
  if (!inner_->done_) inner_->stop();
  Action::stop();
}

EaseBounceInOut* EaseBounceInOut::create(Action* inner) {
  if (inner == nullptr) inner = DelayTime::create(0);
  return static_cast<EaseBounceInOut*>(pool(new EaseBounceInOut(adoptChild(inner))));
}

namespace {
// Four arcs of one parabola that meet at 1. The first rises from 0, and the others dip to 0.75,
// 0.9375 and 0.984375, so each bounce is smaller than the one before.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
}  // namespace

// The first half is the bounce mirrored in time and value, the second half the plain one, each
// squeezed into half the range. At t 0.25 bounceOut(0.5) is about 0.766, giving about 0.117; at t
// 0.75 the result is about 0.883.
float EaseBounceInOut::ease(float t) const {
  if (t < 0.5f) return (1 - bounceOut(1 - t * 2)) * 0.5f;
  return bounceOut(t * 2 - 1) * 0.5f + 0.5f;
}

}  // namespace engine
