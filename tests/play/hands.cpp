#include "tests/play/hands.h"

#include <cmath>
#include <cstdio>

#include "game/app/globals.h"

namespace fryvale::testing {

const std::string kFullKitchen =
    "store int globleBurgerLock 3\nstore int globleHotdogLock 3\nstore int globleBurgerBurn 4\n"
    "store int globleHotdogBurn 4\nstore int globleWarmerBurn 4\nstore int globleSodaMachine 3\n"
    "store int globleChips 3\nstore bool globleFlagChips true\nstore bool globleFlagCupcake true\n"
    "store bool globleFlagCabage true\nstore bool globleFlagTomatoo true\nstore bool globleFlagSos true\n";

void Hands::open(const std::string& store) {
  run.openLevel(0, store);
  wait(5.0f);
  frames(1);
  ASSERT_TRUE(p().touchSwitch());
  sounds();
}

void Hands::wait(float seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

engine::Vec2 Hands::designOf(const engine::Node* n) const {
  return {n->positionX() / fryvale::scaleX, n->positionY() / fryvale::scaleY};
}

void Hands::touch(const char* kind, float x, float y, int id) {
  char line[128];
  std::snprintf(line, sizeof line, "%s %.4f %.4f %d\n", kind, x, y, id);
  run.run(line);
  finger_[id] = {x, y};
}

void Hands::tap(const engine::Node* n, int id) {
  down(n, id);
  up(id);
}

void Hands::down(const engine::Node* n, int id) {
  const engine::Vec2 d = designOf(n);
  downAt(d.x, d.y, id);
}

void Hands::downAt(float x, float y, int id) { touch("down", x, y, id); }

void Hands::moveOnto(const engine::Node* n, int id) {
  const engine::Vec2 d = designOf(n);
  moveTo(d.x, d.y - 20, id);
}

void Hands::moveTo(float x, float y, int id) { touch("move", x, y, id); }

void Hands::up(int id) {
  const engine::Vec2 at = finger_[id];
  touch("up", at.x, at.y, id);
}

void Hands::dragOnto(const engine::Node* from, const engine::Node* to) {
  down(from);
  moveOnto(to);
  up();
}

void Hands::cookPatty() {
  tap(p().beefTray);
  wait(6.6f);
}

void Hands::cookSausage() {
  tap(p().sausageTray);
  wait(5.3f);
}

void Hands::runFryer() {
  tap(p().chipsBasket);
  wait(6.5f);
}

void Hands::buildBurger(int slot) {
  for (int i = 0; i < 3 && p().burgerBun[slot]->opacity() == 0; ++i) tap(p().bunTray);
  cookPatty();
  int pan = 0;
  while (p().beefOnPan[pan]->opacity() != 254) ++pan;
  dragOnto(p().beefOnPan[pan], p().burgerBun[slot]);
  ASSERT_EQ(p().burgerBeef[slot]->opacity(), 255);
}

void Hands::buildHotdog(int slot) {
  for (int i = 0; i < 3 && p().hotdogBun[slot]->opacity() == 0; ++i) tap(p().hotdogBunTray);
  cookSausage();
  int pan = 0;
  while (p().sausageOnPan[pan]->opacity() != 254) ++pan;
  dragOnto(p().sausageOnPan[pan], p().hotdogBun[slot]);
  ASSERT_EQ(p().hotdogSausage[slot]->opacity(), 255);
}

void Hands::showIcon(engine::Sprite* icon, int code) {
  icon->setScale(fryvale::scaleX, fryvale::scaleY);
  icon->setOpacity(code);
}

}  // namespace fryvale::testing
