/*
 * Turns finger gestures and whole kitchen recipes into scenario lines for the runner, so a test
 * plays the level through touch events. Taps, drags and moves all end in one sender that remembers
 * each finger's last point, and a lift reuses that point. The recipes tap a tray, let the food
 * cook for a set number of frames and drag it into a bun. They need the level opened first, since
 * touches do not count during its first seconds.
 */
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

// Rounds to the nearest frame, so 6.6 s gives 396 even if the float product lands just below it;
// truncating could lose a frame.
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
  // 396 frames, six past the 390 at which a patty is cooked and well before it burns at 720.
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

void Hands::build(engine::Sprite* tray, engine::Sprite* const (&buns)[3], void (Hands::*cookOne)(),
                  engine::Sprite* const (&pans)[4], engine::Sprite* const (&filling)[3], int slot) {
  // A tap may fill another slot first, so tapping goes on until this slot shows a bun, three times
  // at most.
  for (int i = 0; i < 3 && buns[slot]->opacity() == 0; ++i) tap(tray);
  (this->*cookOne)();
  // Opacity 254 marks cooked food, 255 uncooked and 253 burnt. The search counts on the cooking
  // step having left cooked food on one of the four pans.
  int pan = 0;
  while (pans[pan]->opacity() != 254) ++pan;
  dragOnto(pans[pan], buns[slot]);
  ASSERT_EQ(filling[slot]->opacity(), 255);
}

void Hands::buildBurger(int slot) {
  build(p().bunTray, p().burgerBun, &Hands::cookPatty, p().beefOnPan, p().burgerBeef, slot);
}

void Hands::buildHotdog(int slot) {
  build(p().hotdogBunTray, p().hotdogBun, &Hands::cookSausage, p().sausageOnPan, p().hotdogSausage, slot);
}

void Hands::showIcon(engine::Sprite* icon, int code) {
  icon->setScale(fryvale::scaleX, fryvale::scaleY);
  icon->setOpacity(code);
}

}  // namespace fryvale::testing
