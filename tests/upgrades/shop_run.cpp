/*
 * Drives the shop by turning taps and waits into scenario lines that the runner plays through
 * run(). Results are read back from the live screen, the Director's current store and the headless
 * audio. openShop() has to come before shop() or select(), which need the shop to be the running
 * screen.
 */
#include "tests/upgrades/shop_run.h"

#include <stdexcept>

#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/save_store.h"
#include "game/app/globals.h"
#include "tests/support/quiet_runner.h"

namespace fryvale::testing {

void ShopTest::restart(engine::Size window) {
  // The old runner goes first: the assignment below alone would build the new one while the old
  // still lived.
  runner.reset();
  sim::Options options = test_support::quietOptions(window);
  options.assetDir = FRYVALE_ASSET_DIR;
  runner = std::make_unique<sim::Runner>(std::move(options));
}

// A fatal assertion leaves only this function, so the calling helper carries on after a failed
// line.
void ShopTest::run(const std::string& script) { ASSERT_EQ(runner->runScript(script), ""); }

void ShopTest::openShop(const std::string& storeLines) { run("launch\n" + storeLines + "open KitchenUpgrade\n"); }

KitchenUpgrade& ShopTest::shop() {
  auto* s = dynamic_cast<KitchenUpgrade*>(runner->screen());
  if (s == nullptr) throw std::runtime_error("the running screen is not the shop");
  return *s;
}

const char* ShopTest::sceneName() const {
  engine::Layer* s = runner->screen();
  return s == nullptr ? "" : s->screenName();
}

void ShopTest::tap(float x, float y) { run("tap " + std::to_string(x) + " " + std::to_string(y)); }

void ShopTest::tapPageTab(int page) { tap(75, 554.0f - 140.0f * static_cast<float>(page)); }

void ShopTest::select(int row) {
  // Row 16 is on page 2 (16 / 6), whose tab is at y 554 - 280 = 274, and has list place 4 (16 %
  // 6), at y 587 - 280 = 307.
  int page = row / 6;
  if (shop().pageTab[page]->opacity() != KitchenUpgrade::kCurrentTab) {
    tapPageTab(page);
    run("wait 0.75");
  }
  if (shop().selectedRow != row) {
    tap(318, 587.0f - 70.0f * static_cast<float>(row % 6));
    run("wait 0.55");
  }
  // Drops the sounds of the selecting taps, so that a later effects() returns only what follows.
  effects();
}

void ShopTest::tapBuy() { tap(726.66f, 266.05f); }

int ShopTest::storedInt(const char* key) const { return engine::Director::instance().store().getInt(key); }

bool ShopTest::storedBool(const char* key) const { return engine::Director::instance().store().getBool(key); }

std::map<std::string, int> ShopTest::storeContents() const {
  std::map<std::string, int> contents;
  for (const auto& e : engine::Director::instance().store().entries()) contents[e.key] = e.value;
  return contents;
}

std::vector<std::string> ShopTest::effects() {
  engine::HeadlessAudio* audio = runner->headlessAudio();
  if (audio == nullptr) return {};
  return audio->takeEffects();
}

engine::Vec2 design(float x, float y) { return test_support::scaled(test_support::kDesignWindow, x, y); }

bool isParked(const engine::Node* n) { return n->position() == kParkingPoint; }

}  // namespace fryvale::testing
