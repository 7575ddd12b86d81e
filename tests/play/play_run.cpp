/*
 * Drives the real game through text scripts: openLevel() and frames() build script lines, and
 * run() hands them to the one runner that a PlayRun owns. The placement checks then look nodes up
 * in the running play area and compare them with scaled design points or the parking point.
 */
#include "tests/play/play_run.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/headless/headless_audio.h"
#include "game/app/globals.h"
#include "tests/support/quiet_runner.h"
#include "tools/sim/kitchen_saves.h"

namespace fryvale::testing {

PlayRun::PlayRun(engine::Size window) : scale_(test_support::scaleOf(window)) {
  sim::Options options = test_support::quietOptions(window);
  options.assetDir = FRYVALE_ASSET_DIR;
  options.recordAudioRequests = true;
  runner_ = std::make_unique<sim::Runner>(std::move(options));
}

// An empty string from the runner means success. The fatal assertion returns from this function
// alone, so the calling test goes on after a failed script.
void PlayRun::run(const std::string& script) { ASSERT_EQ(runner_->runScript(script), ""); }

void PlayRun::frames(int n) { run("frames " + std::to_string(n) + "\n"); }

std::vector<std::string> PlayRun::sounds() { return runner_->headlessAudio()->takeEffects(); }

void PlayRun::openLevel(int level, const std::string& storeLines) {
  // Non-empty storeLines must end in a newline, or their last line would run into "open PlayArea".
  run("launch\n" + storeLines + "open PlayArea " + std::to_string(level) + "\n");
}

PlayArea& PlayRun::play() {
  auto* play = dynamic_cast<PlayArea*>(runner_->screen());
  // Thrown, so that GoogleTest fails just this test.
  if (play == nullptr) throw std::runtime_error("the running screen is not the play area");
  return *play;
}

std::vector<std::string> PlayRun::log() const { return runner_->log(); }

void expectPlaced(PlayRun& run, const std::vector<Placed>& units) {
  PlayArea& p = run.play();
  for (const Placed& unit : units) {
    SCOPED_TRACE(unit.name);
    engine::Node* n = unit.node(p);
    // A null node ends the whole check here, leaving later units untested, while a wrong position
    // or z-order lets the loop go on.
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->parent(), &p);
    EXPECT_EQ(n->position(), run.design(unit.x, unit.y));
    EXPECT_EQ(n->localZOrder(), unit.z);
    if (unit.opacity) {
      EXPECT_EQ(n->opacity(), *unit.opacity);
    }
  }
}

void expectParked(PlayRun& run, const std::vector<Placed>& units) {
  PlayArea& p = run.play();
  for (const Placed& unit : units) {
    SCOPED_TRACE(unit.name);
    engine::Node* n = unit.node(p);
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(isParked(n));
    if (unit.opacity) {
      EXPECT_EQ(n->opacity(), *unit.opacity);
    }
  }
}

std::string fullyUpgradedStore() { return fryvale::sim::fullyUpgradedStoreLines(); }

bool isParked(const engine::Node* n) { return n->position() == kParkingPoint; }

}  // namespace fryvale::testing
