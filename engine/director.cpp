#include "engine/director.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/contract.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/silent_audio.h"
#include "engine/backend.h"

namespace engine {

Director& Director::instance() {
  static Director director;
  return director;
}

Director::Director() = default;

Size Director::winSize() const { return view_ ? view_->frameSize() : Size(1024, 768); }

Audio& Director::audio() {
  if (!audio_) audio_ = std::make_unique<SilentAudio>();
  return *audio_;
}

void Director::setAudio(std::unique_ptr<Audio> a) { audio_ = std::move(a); }

SaveStore& Director::store() {
  if (!store_) store_ = SaveStore::openInMemory();
  return *store_;
}

void Director::setStore(std::unique_ptr<SaveStore> s) { store_ = std::move(s); }

// --- pools ---------------------------------------------------------------------------

Node* Director::poolNode(Node* n) {
  n->pooled_ = true;
  nodePool_.push_back(n);
  return n;
}

void Director::adoptNode(Node* n) {
  // Off the pool and out of the graveyard: once adopted, the node's owner may
  // delete it before the next drain, so no list may keep pointing at it.
  // Nodes are nearly always adopted right after they were made or buried, so
  // the search from the back is short.
  auto unlist = [n](std::vector<Node*>& list) {
    for (size_t i = list.size(); i-- > 0;) {
      if (list[i] == n) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  };
  if (n->pooled_) {
    unlist(nodePool_);
    n->pooled_ = false;
  } else if (!graveyard_.empty()) {
    unlist(graveyard_);  // a removed node put back into a tree
  }
}

Action* Director::poolAction(Action* a) {
  a->pooled_ = true;
  actionPool_.emplace_back(a);
  return a;
}

std::shared_ptr<Action> Director::adoptAction(Action* a) {
  if (a == nullptr) return nullptr;
  if (!contractHolds(a->pooled_, "action %s adopted twice; a copy of the pointer was reused", a->typeName())) {
    return nullptr;
  }
  a->pooled_ = false;
  // Made in this step: nearly always the last few in the pool.
  for (size_t i = actionPool_.size(); i-- > 0;) {
    if (actionPool_[i].get() == a) {
      std::shared_ptr<Action> owned = std::move(actionPool_[i]);
      actionPool_.erase(actionPool_.begin() + static_cast<std::ptrdiff_t>(i));
      return owned;
    }
  }
  // Made in an earlier step and kept since by an ActionRef.
  return a->shared_from_this();
}

void Director::buryNode(Node* n) { graveyard_.push_back(n); }

void Director::drainPools() {
  // Deleting may create nothing new, but loop in case a destructor does.
  while (!nodePool_.empty() || !actionPool_.empty() || !graveyard_.empty()) {
    std::vector<Node*> nodes;
    nodes.swap(nodePool_);
    for (Node* n : nodes) {
      if (n->pooled_ && n->parent() == nullptr && n != running_ && n != outgoing_ && n != pending_) delete n;
    }
    // Actions never run are let go; one kept by an ActionRef lives on.
    std::vector<std::shared_ptr<Action>> actions;
    actions.swap(actionPool_);
    actions.clear();
    std::vector<Node*> dead;
    dead.swap(graveyard_);
    for (Node* n : dead) {
      if (n->parent() == nullptr) delete n;
    }
  }
}

// --- scenes --------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
  if (scene == nullptr) {
    log("runWithScene: no scene");
    return;
  }
  if (running_ != nullptr) {
    replaceScene(scene);
    return;
  }
  adoptNode(scene);
  running_ = scene;
  running_->setRunningRecursive(true);
}

void Director::replaceScene(Scene* scene) {
  if (scene == nullptr) {
    log("replaceScene: the new screen could not be made; staying on the current one");
    return;
  }
  adoptNode(scene);
  if (pending_ != nullptr && pending_ != scene) destroyScene(pending_);
  pending_ = scene;
  pendingFade_ = -1;
  if (!inStep_ && callbackDepth_ == 0) applyPendingScene();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
  if (scene == nullptr) {
    log("replaceScene: the new screen could not be made; staying on the current one");
    return;
  }
  adoptNode(scene);
  if (pending_ != nullptr && pending_ != scene) destroyScene(pending_);
  pending_ = scene;
  pendingFade_ = fadeSeconds;
  if (!inStep_ && callbackDepth_ == 0) applyPendingScene();
}

void Director::destroyScene(Scene* s) {
  if (s == nullptr) return;
  if (s->isRunning()) s->setRunningRecursive(false);
  delete s;
}

void Director::applyPendingScene() {
  if (ended_) {
    destroyScene(pending_);
    pending_ = nullptr;
    if (outgoing_) destroyScene(outgoing_);
    outgoing_ = nullptr;
    if (running_) destroyScene(running_);
    running_ = nullptr;
    return;
  }
  if (pending_ == nullptr) return;
  Scene* next = pending_;
  float fade = pendingFade_;
  pending_ = nullptr;
  pendingFade_ = -1;
  if (outgoing_ != nullptr) finishTransition();
  events_.cancelAllTouches();
  if (fade > 0 && running_ != nullptr) {
    // The new scene runs from the start of the fade; the old one is only
    // drawn under the darkening veil for the first half: its timers, actions
    // and listeners stop now.
    outgoing_ = running_;
    outgoing_->setRunningRecursive(false);
    running_ = next;
    running_->setRunningRecursive(true);
    fadeDuration_ = fade;
    fadeElapsed_ = 0;
  } else {
    destroyScene(running_);
    running_ = next;
    running_->setRunningRecursive(true);
  }
}

void Director::finishTransition() {
  Scene* old = outgoing_;
  outgoing_ = nullptr;
  fadeElapsed_ = 0;
  fadeDuration_ = 0;
  destroyScene(old);
}

float Director::veilAlpha() const {
  if (outgoing_ == nullptr || fadeDuration_ <= 0) return 0;
  double half = fadeDuration_ / 2;
  double p = fadeElapsed_ < half ? fadeElapsed_ / half : 1 - (fadeElapsed_ - half) / half;
  return static_cast<float>(std::clamp(p, 0.0, 1.0));
}

Scene* Director::sceneToDraw() const {
  if (outgoing_ != nullptr && fadeElapsed_ < fadeDuration_ / 2) return outgoing_;
  return running_;
}

void Director::end() {
  ended_ = true;
  if (!inStep_ && callbackDepth_ == 0) applyPendingScene();
}

// --- the frame step ----------------------------------------------------------------------

void Director::step(double dt) {
  if (ended_) return;
  inStep_ = true;
  deliverQueuedInput();
  if (!paused_) {
    actions_.update(dt);
    scheduler_.update(dt);
    if (outgoing_ != nullptr) {
      fadeElapsed_ += dt;
      if (fadeElapsed_ >= fadeDuration_ - 1e-6) finishTransition();
    }
  }
  ++frames_;
  totalTime_ += dt;
  inStep_ = false;
  applyPendingScene();
  drainPools();
  if (renderer_ != nullptr && !ended_) renderer_->drawFrame(*this);
}

// --- input ------------------------------------------------------------------------------------

bool Director::inputBlocked() const { return ended_ || outgoing_ != nullptr; }

Vec2 Director::convertToGL(Vec2 view) const { return {view.x, winSize().height - view.y}; }

Vec2 Director::convertToUI(Vec2 window) const { return {window.x, winSize().height - window.y}; }

void Director::queueTouchBegan(int id, Vec2 w) { queued_.push_back({QueuedInput::Began, id, w}); }
void Director::queueTouchMoved(int id, Vec2 w) { queued_.push_back({QueuedInput::Moved, id, w}); }
void Director::queueTouchEnded(int id, Vec2 w) { queued_.push_back({QueuedInput::Ended, id, w}); }
void Director::queueKeyReleased(int code) { queued_.push_back({QueuedInput::Key, code, Vec2()}); }

void Director::deliverQueuedInput() {
  while (!queued_.empty()) {
    QueuedInput in = queued_.front();
    queued_.pop_front();
    switch (in.kind) {
      case QueuedInput::Began: touchBegan(in.id, in.window); break;
      case QueuedInput::Moved: touchMoved(in.id, in.window); break;
      case QueuedInput::Ended: touchEnded(in.id, in.window); break;
      case QueuedInput::Key: keyReleased(in.id); break;
    }
  }
}

void Director::afterCallback() {
  if (--callbackDepth_ == 0 && !inStep_) {
    applyPendingScene();
    drainPools();
  }
}

void Director::touchBegan(int id, Vec2 w) {
  if (inputBlocked()) return;
  ++callbackDepth_;
  events_.touchBegan(id, w, convertToUI(w));
  afterCallback();
}

void Director::touchMoved(int id, Vec2 w) {
  if (inputBlocked()) return;
  ++callbackDepth_;
  events_.touchMoved(id, w, convertToUI(w));
  afterCallback();
}

void Director::touchEnded(int id, Vec2 w) {
  if (inputBlocked()) return;
  ++callbackDepth_;
  events_.touchEnded(id, w, convertToUI(w));
  afterCallback();
}

void Director::keyReleased(int code) {
  if (inputBlocked()) return;
  ++callbackDepth_;
  events_.keyReleased(code);
  afterCallback();
}

Director::CallbackScope::CallbackScope(Director& director) : director_(director) { ++director_.callbackDepth_; }

Director::CallbackScope::~CallbackScope() { director_.afterCallback(); }

// --- reset ------------------------------------------------------------------------------------------

void Director::reset() {
  destroyScene(pending_);
  pending_ = nullptr;
  destroyScene(outgoing_);
  outgoing_ = nullptr;
  destroyScene(running_);
  running_ = nullptr;
  drainPools();
  actions_.clear();
  scheduler_.clear();
  events_.clear();
  events_.setEnabled(true);
  textures_.clear();
  host_.clear();
  random_ = Random();
  queued_.clear();
  view_.reset();
  audio_.reset();
  store_.reset();
  renderer_ = nullptr;
  measurer_ = nullptr;
  interval_ = 1.0 / 60;
  displayStats_ = false;
  paused_ = false;
  ended_ = false;
  inStep_ = false;
  callbackDepth_ = 0;
  frames_ = 0;
  totalTime_ = 0;
  fadeDuration_ = 0;
  fadeElapsed_ = 0;
}

// The director is a function-local static, so statics made after it are
// gone by now. reset() destroys the scenes first, while every service their
// nodes unhook from is still here, then clears the services; none of them
// reaches outside the director.
Director::~Director() { reset(); }

}  // namespace engine
