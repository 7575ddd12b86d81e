#include "tests/play/hand_follower.h"

#include <cmath>

#include "engine/director.h"
#include "game/play/hint_hand.h"

namespace fryvale::testing {
namespace {

constexpr double kFrame = 1.0 / 60;
// A drag starts to glide 0.25 s after it shows; a hand still in place a
// little later presses in place.
constexpr int kStillFramesForATap = 20;
// A glide that has not moved for this many frames has reached its end.
constexpr int kRestFrames = 3;
// A glide moves a few points a frame; a longer step is the glide starting over.
constexpr float kJumpPoints = 40;
constexpr int kTapFrames = 4;
constexpr size_t kTrailStep = 3;
constexpr int kTouchId = 0;

const HintHand* hand(PlayRun& run) { return run.play().hintHand; }

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

bool handShows(PlayRun& run) { return hand(run) != nullptr && hand(run)->isVisible(); }

std::optional<SeenMove> watchHand(PlayRun& run, double timeoutSeconds) {
  double t = 0;
  // The move is watched from a start: the hand showing, or its glide
  // starting over. A hand caught halfway is followed to its next start.
  bool shown = handShows(run);
  engine::Vec2 before = shown ? hand(run)->position() : engine::Vec2();
  for (;;) {
    if (t > timeoutSeconds) return std::nullopt;
    run.frames(1);
    t += kFrame;
    bool shows = handShows(run);
    bool started = shows && (!shown || distance(hand(run)->position(), before) > kJumpPoints);
    shown = shows;
    if (shows) before = hand(run)->position();
    if (started) break;
  }
  SeenMove seen;
  seen.shownAt = t;
  seen.from = hand(run)->position();
  int still = 0;
  // Once it shows, it is watched to the end of its move whatever the timeout.
  for (int frame = 0; handShows(run); ++frame) {
    run.frames(1);
    t += kFrame;
    if (!handShows(run)) break;
    engine::Vec2 at = hand(run)->position();
    engine::Vec2 last = seen.trail.empty() ? seen.from : seen.trail.back();
    if (at != last) {
      seen.drag = true;
      seen.trail.push_back(at);
      still = 0;
    } else if (seen.drag && ++still >= kRestFrames) {
      return seen;
    } else if (!seen.drag && frame >= kStillFramesForATap) {
      return seen;
    }
  }
  // The hand went away before its move could be told.
  return std::nullopt;
}

void followWithFinger(PlayRun& run, const SeenMove& move) {
  auto& d = engine::Director::instance();
  d.touchBegan(kTouchId, move.from);
  if (!move.drag) {
    run.frames(kTapFrames);
    d.touchEnded(kTouchId, move.from);
    run.frames(1);
    return;
  }
  // Three of the hand's frames a frame: a brisk finger along the same way.
  for (size_t i = 2; i < move.trail.size(); i += kTrailStep) {
    d.touchMoved(kTouchId, move.trail[i]);
    run.frames(1);
  }
  d.touchMoved(kTouchId, move.trail.back());
  run.frames(1);
  d.touchEnded(kTouchId, move.trail.back());
  run.frames(1);
}

}  // namespace fryvale::testing
