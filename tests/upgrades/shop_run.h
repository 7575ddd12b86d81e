#pragma once
// The shop on the scenario runner: a fresh real save file, the generated
// assets, and taps on the shop's buttons by their design places.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "game/app/globals.h"
#include "game/upgrades/kitchen_upgrade.h"
#include "tests/support/window_scale.h"
#include "tools/sim/runner.h"

namespace fryvale::testing {

class ShopTest : public ::testing::Test {
 public:
  ShopTest() { restart(); }

  // A new runner on a fresh save file: a new installation, in a window of
  // test_support::kLayoutWindows.
  void restart(engine::Size window = test_support::kDesignWindow.window);
  // Runs scenario lines; a line the runner cannot run fails the test.
  void run(const std::string& script);
  // Launches (first run included), writes the store lines and opens the shop.
  void openShop(const std::string& storeLines = "");
  // The running shop; throws (failing the test) when another screen runs.
  KitchenUpgrade& shop();
  const char* sceneName() const;

  void tap(float x, float y);
  // Turns to the row's page and taps its list button, then lets the
  // selection lock and the tab's press pass.
  void select(int row);
  void tapBuy();
  void tapPageTab(int page);

  int storedInt(const char* key) const;
  bool storedBool(const char* key) const;
  // Every key the store holds, with its value (booleans as 0 / 1).
  std::map<std::string, int> storeContents() const;
  std::vector<std::string> effects();

  std::unique_ptr<sim::Runner> runner;
};

// Where the shop places things in the 1024 x 768 window the tests run in,
// by the window's hand-worked factors, not the game's own helper.
engine::Vec2 design(float x, float y);
bool isParked(const engine::Node* n);

}  // namespace fryvale::testing
