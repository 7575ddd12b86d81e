#pragma once
// A scenario runner on a save file of the test's own, kept across launches
// so that a test can play a second launch of the same installation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "tests/support/temp_dir.h"
#include "tools/sim/runner.h"

namespace engine {
class HeadlessAudio;
}

namespace fryvale {
class LevelScene;
class MainScreen;
}  // namespace fryvale

namespace fryvale::testing {

class MenuTest : public ::testing::Test {
 protected:
  MenuTest();
  ~MenuTest() override;

  // A new runner (a new process) on the same save file.
  void start(engine::Size window = engine::Size(1024, 768));
  void stop() { runner.reset(); }
  // Runs scenario lines; a failing line fails the test.
  void run(std::string_view script);

  MainScreen* mainScreen() const;
  LevelScene* levelScene() const;
  const char* sceneName() const;
  engine::HeadlessAudio& audio() const;
  // Effects played since the last call.
  std::vector<std::string> effects() const;
  bool logged(std::string_view line) const;
  int hostCalls(std::string_view method) const;

  test_support::TempDir saveDir;
  std::string savePath;
  std::unique_ptr<sim::Runner> runner;
};

}  // namespace fryvale::testing
