#pragma once
// Goes through the game's screens the way a player does: waits for a
// screen, looks at its fields (as the dump shows them) and taps its
// buttons with touch events, letting simulated time pass in between.
#include <string>
#include <vector>

#include "engine/math.h"
#include "tools/autoplay/field_snapshot.h"

namespace fryvale::sim {
class Runner;
}

namespace fryvale::campaign {

class ScreenPilot {
 public:
  explicit ScreenPilot(sim::Runner& runner) : runner_(runner) {}

  void frames(int n);
  void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
  // The running screen's name once no fade runs ("" when none).
  std::string screen() const;
  // Steps until that screen runs without a fade; false after the timeout.
  bool waitFor(const std::string& name, double timeoutSeconds);
  // Steps until any screen other than `name` runs; its name, "" on timeout.
  std::string waitForOther(const std::string& name, double timeoutSeconds);
  // The named fields of the running screen.
  autoplay::FieldSnapshot look(std::vector<std::string> names) const;
  // Down, a few frames, up at a window point, then a frame for it to act.
  void tap(engine::Vec2 at);

 private:
  sim::Runner& runner_;
};

}  // namespace fryvale::campaign
