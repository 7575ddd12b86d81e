#pragma once
// A level played with real touch events, as a finger plays it: taps and
// drags at the places of the kitchen's sprites, through the scenario runner.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/node.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {

// Every station bought, two burger and hot-dog slots of each kind and all
// four pans and warmer slots, the fry machine off. Level 0.
extern const std::string kFullKitchen;

class Hands : public ::testing::Test {
 public:
  explicit Hands(engine::Size window = {1024, 768}) : run(window) {}

  // Opens level 0 with store lines and waits until touches count (5 s).
  void open(const std::string& store = kFullKitchen);
  PlayArea& p() { return run.play(); }
  void frames(int n) { run.frames(n); }
  void wait(float seconds);
  std::vector<std::string> sounds() { return run.sounds(); }

  // Touch events at a sprite's place. moveOnto brings the held item's
  // centre onto the sprite: the item rides 20 design points above the finger.
  void tap(const engine::Node* n, int id = 0);
  void down(const engine::Node* n, int id = 0);
  void downAt(float x, float y, int id = 0);
  void moveOnto(const engine::Node* n, int id = 0);
  void moveTo(float x, float y, int id = 0);
  void up(int id = 0);
  void dragOnto(const engine::Node* from, const engine::Node* to);

  // The kitchen's ways of making food, by touch.
  void cookPatty();    // patty tray, then until it is cooked
  void cookSausage();  // sausage tray, then until it is cooked
  void runFryer();     // basket, then until the portions are full
  // Buns from the tray until slot `slot` has one, and a cooked patty into it.
  void buildBurger(int slot);
  void buildHotdog(int slot);
  // An order icon showing, as the order tick leaves it, with its code.
  void showIcon(engine::Sprite* icon, int code = 255);

  // Design point of a window point of the play area.
  engine::Vec2 designOf(const engine::Node* n) const;

  PlayRun run;

 private:
  void touch(const char* kind, float x, float y, int id);
  void build(engine::Sprite* tray, engine::Sprite* const (&buns)[3], void (Hands::*cookOne)(),
             engine::Sprite* const (&pans)[4], engine::Sprite* const (&filling)[3], int slot);
  std::map<int, engine::Vec2> finger_;
};

}  // namespace fryvale::testing
