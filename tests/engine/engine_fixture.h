#pragma once
// The engine from a clean start for every test: a fresh director with the
// headless audio, a running scene, pictures in a temporary asset folder and
// the log captured. Steps are counted so that callbacks can note when they ran.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "test_files.h"

namespace engine_test {

constexpr double kFrame = 1.0 / 60;

// Durations are floats and steps of 1/60 add up in doubles, so neither is
// exact; a time counts as reached in the step whose total is within rounding
// of it (six steps of 1/60 reach 0.1 s, three hundred reach 5 s). The tests
// name those nominal steps.

// A node with schedulable member functions that note the step they ran in.
class Probe : public engine::Node {
 public:
  static Probe* create();
  ~Probe() override;

  void tick(float dt);
  void tickOther(float dt);

  // Runs inside tick / tickOther after the step is noted.
  std::function<void(Probe&)> onTick, onTickOther;
  std::vector<int> ticks, otherTicks;
  bool* destroyed = nullptr;

 private:
  Probe() = default;
};

// A screen layer with both switches on, for listener tests.
engine::Layer* makeOpenLayer();

class EngineTest : public ::testing::Test {
 public:
  // Number of the step now being taken, or of the last one taken between steps.
  static int currentStep() { return stepNumber_; }

 protected:
  void SetUp() override;
  void TearDown() override;

  // One frame step of dt; returns the number of the step just taken (1-based).
  int step(double dt = kFrame);
  void steps(int n, double dt = kFrame);
  // Steps until the node has no running actions, at most maxSteps.
  int stepUntilIdle(const engine::Node* node, int maxSteps = 100000, double dt = kFrame);
  engine::Director& d = engine::Director::instance();
  engine::Scene* scene = nullptr;
  engine::HeadlessAudio* audio = nullptr;
  TempDir assets;
  LogCapture log;

 private:
  static int stepNumber_;
};

// Runs code that breaks an engine contract: in the sanitizer build it must
// abort with the line; otherwise it must log the line and carry on.
void expectBrokenContract(const std::function<void()>& code, const std::string& line,
                          const test_support::LogCapture& log);

// Touch records: which listener heard what, in order.
struct Heard {
  std::string who;
  std::string what;  // "began", "moved", "ended"
  int id;
  bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os);

}  // namespace engine_test
