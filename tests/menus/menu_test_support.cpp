/*
 * Runs the game in a simulated process on one save file, so that a second launch finds what the
 * first one stored. start() has to come before the other calls: the queries go straight through
 * the runner, and run() is the one that reports its absence as a test failure.
 */
#include "tests/menus/menu_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/headless/headless_audio.h"
#include "engine/layer.h"
#include "game/menus/level_scene.h"
#include "game/menus/main_screen.h"
#include "tests/support/quiet_runner.h"

namespace fryvale::testing {

MenuTest::MenuTest() : savePath(saveDir.file("save.sqlite")) {}

// The runner closes the save before its folder goes.
MenuTest::~MenuTest() { runner.reset(); }

void MenuTest::start(engine::Size window) {
  // Destroys the old runner before the new one is built, since the assignment below would
  // otherwise have both alive on the same save file.
  runner.reset();
  sim::Options o = test_support::quietOptions(window);
  o.savePath = savePath;
  runner = std::make_unique<sim::Runner>(std::move(o));
}

void MenuTest::run(std::string_view script) {
  ASSERT_TRUE(runner) << "start() first";
  std::string error = runner->runScript(script);
  // A failed assertion returns from run() alone; the caller's next lines still execute.
  ASSERT_EQ(error, "") << script;
}

// Null when a different screen is up as well as when there is none.
MainScreen* MenuTest::mainScreen() const { return dynamic_cast<MainScreen*>(runner->screen()); }

LevelScene* MenuTest::levelScene() const { return dynamic_cast<LevelScene*>(runner->screen()); }

const char* MenuTest::sceneName() const {
  engine::Layer* s = runner->screen();
  return s == nullptr ? "none" : s->screenName();
}

engine::HeadlessAudio& MenuTest::audio() const { return *runner->headlessAudio(); }

std::vector<std::string> MenuTest::effects() const { return audio().takeEffects(); }

bool MenuTest::logged(std::string_view line) const {
  const auto& log = runner->log();
  return std::find(log.begin(), log.end(), line) != log.end();
}

int MenuTest::hostCalls(std::string_view method) const {
  const auto& calls = runner->hostCalls();
  return static_cast<int>(std::count(calls.begin(), calls.end(), method));
}

}  // namespace fryvale::testing
