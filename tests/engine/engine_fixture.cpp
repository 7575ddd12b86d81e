/*
 * Starts each test from a reset director with recorded headless audio and a running scene, and
 * counts the steps taken. The counter is static so that Probe callbacks, which hold no fixture,
 * can read it; it goes up before the director steps, so a callback notes the number of the step it
 * runs in.
 */
#include "engine_fixture.h"

#include <memory>
#include <ostream>

#include "engine/contract.h"

namespace engine_test {

int EngineTest::stepNumber_ = 0;

Probe* Probe::create() {
  auto* p = new Probe();
  engine::Director::instance().poolNode(p);
  return p;
}

Probe::~Probe() {
  if (destroyed) *destroyed = true;
}

void Probe::tick(float) {
  ticks.push_back(EngineTest::currentStep());
  if (onTick) onTick(*this);
}

void Probe::tickOther(float) {
  otherTicks.push_back(EngineTest::currentStep());
  if (onTickOther) onTickOther(*this);
}

engine::Layer* makeOpenLayer() {
  engine::Layer* layer = engine::Layer::create();
  layer->setTouchSwitch(true);
  layer->setBackKeySwitch(true);
  return layer;
}

void EngineTest::SetUp() {
  d.reset();
  stepNumber_ = 0;
  auto headless = std::make_unique<engine::HeadlessAudio>();
  // The pointer is taken before the move, which leaves headless empty.
  audio = headless.get();
  audio->recordRequests(true);
  d.setAudio(std::move(headless));
  d.textureCache().setAssetDir(assets.path());
  scene = engine::Scene::create();
  d.runWithScene(scene);
  ASSERT_EQ(d.runningScene(), scene);
}

void EngineTest::TearDown() {
  d.reset();
  audio = nullptr;
}

int EngineTest::step(double dt) {
  ++stepNumber_;
  d.step(dt);
  return stepNumber_;
}

void EngineTest::steps(int n, double dt) {
  for (int i = 0; i < n; ++i) step(dt);
}

int EngineTest::stepUntilIdle(const engine::Node* node, int maxSteps, double dt) {
  int taken = 0;
  // An idle node takes no step and gives 0. The cap ends the loop for an action that never
  // finishes, so a result of maxSteps alone does not prove the node idle.
  while (node->numberOfRunningActions() > 0 && taken < maxSteps) {
    step(dt);
    ++taken;
  }
  return taken;
}

void expectBrokenContract(const std::function<void()>& code, const std::string& line,
                          const test_support::LogCapture& log) {
  if (engine::contractsAreFatal()) {
    // The death test runs the code in a child process; the return keeps it from running in this
    // one.
    EXPECT_DEATH(code(), line);
    return;
  }
  code();
  EXPECT_GE(log.countContaining(line), 1) << "the broken contract should be logged: " << line;
}

void PrintTo(const Heard& h, std::ostream* os) { *os << "{" << h.who << " " << h.what << " #" << h.id << "}"; }

}  // namespace engine_test
