/*
 * Taps the bun tray of a simulated fresh level and reports whether a bun became visible in the
 * first slot. A script that fails or leaves no screen counts as no.
 */
#include "tests/autoplay/touch_probe.h"

#include "engine/director.h"
#include "engine/layer.h"
#include "tools/autoplay/field_snapshot.h"
#include "tools/sim/runner.h"

namespace fryvale::autoplay::probe {

bool kitchenAnswersTouches() {
  // A static local, so the level is simulated on the first call only.
  static const bool answers = [] {
    sim::Options o;
    o.output = [](const std::string&) {};
    sim::Runner runner(std::move(o));
    if (!runner.runScript("launch\nopen PlayArea 0\nwait 6\n").empty() || runner.screen() == nullptr) return false;
    FieldSnapshot kitchen({"bunTray", "burgerBun"});
    kitchen.take(*runner.screen());
    engine::Director::instance().touchBegan(0, kitchen.node("bunTray").pos);
    engine::Director::instance().touchEnded(0, kitchen.node("bunTray").pos);
    kitchen.take(*runner.screen());
    return kitchen.node("burgerBun", 0).opacity != 0;
  }();
  return answers;
}

}  // namespace fryvale::autoplay::probe
