/*
 * Steps the simulated game and reads or touches what runs on it. Both waits look first and then
 * advance one frame, so a screen already there costs no time, and a running transition counts as
 * no screen. A tap goes through the director's touch events and itself lets five frames pass.
 */
#include "tools/campaign/screen_pilot.h"

#include "engine/director.h"
#include "engine/layer.h"
#include "tools/sim/runner.h"

namespace fryvale::campaign {

void ScreenPilot::frames(int n) { runner_.advanceFrames(n); }

std::string ScreenPilot::screen() const {
  engine::Layer* layer = runner_.screen();
  if (layer == nullptr || engine::Director::instance().isTransitioning()) return "";
  return layer->screenName();
}

bool ScreenPilot::waitFor(const std::string& name, double timeoutSeconds) {
  // Counts 60 frames to the second: a timeout of 2 allows 121 looks, and 0 still allows one.
  for (int f = 0; f <= timeoutSeconds * 60; ++f) {
    if (screen() == name) return true;
    frames(1);
  }
  return false;
}

std::string ScreenPilot::waitForOther(const std::string& name, double timeoutSeconds) {
  for (int f = 0; f <= timeoutSeconds * 60; ++f) {
    std::string now = screen();
    if (!now.empty() && now != name) return now;
    frames(1);
  }
  return "";
}

autoplay::FieldSnapshot ScreenPilot::look(std::vector<std::string> names) const {
  autoplay::FieldSnapshot snapshot(std::move(names));
  // With no running screen the snapshot is returned without being filled.
  if (engine::Layer* layer = runner_.screen()) snapshot.take(*layer);
  return snapshot;
}

void ScreenPilot::tap(engine::Vec2 at) {
  auto& d = engine::Director::instance();
  d.touchBegan(0, at);
  frames(4);
  d.touchEnded(0, at);
  frames(1);
}

}  // namespace fryvale::campaign
