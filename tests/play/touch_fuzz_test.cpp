// Random fingers over a fully bought kitchen for a whole level: downs, moves
// and lifts of up to three fingers, mostly on the kitchen's own targets.
// After every event at most the one held item is raised, and only while the
// drag state says something is held. The sanitizer build turns any read past
// a station's arrays into a failure. Longer runs: FRYVALE_FUZZ_LEVELS.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/play/hands.h"

namespace fryvale::testing {
namespace {

// Every sprite the touch code can raise.
std::vector<engine::Node*> raisable(PlayArea& p) {
  std::vector<engine::Node*> all{p.cabbageHeld, p.tomatoHeld, p.ketchupHeld, p.machineBeef, p.machineSausage};
  for (int i = 0; i < 3; ++i) {
    for (auto* n : {p.fullGlass[i], p.chipsPack[i], p.burgerBun[i], p.hotdogBun[i]}) all.push_back(n);
  }
  for (int i = 0; i < 4; ++i) {
    for (auto* n : {p.beefOnPan[i], p.sausageOnPan[i], p.beefInWarmer[i], p.sausageInWarmer[i]}) all.push_back(n);
  }
  for (auto* n : p.cupcake) all.push_back(n);
  return all;
}

// Where fingers go: the targets of touches and drops, and the order icons.
std::vector<engine::Node*> targets(PlayArea& p) {
  std::vector<engine::Node*> all = raisable(p);
  for (auto* n : {p.bunTray, p.beefTray, p.hotdogBunTray, p.sausageTray, p.cabbagePlate, p.tomatoPlate,
                  p.ketchupBottle, p.chipsBasket, p.binTarget, p.refillButton}) {
    all.push_back(n);
  }
  for (int i = 0; i < 3; ++i) all.push_back(p.glassFront[i]);
  for (int i = 0; i < 3; ++i) all.push_back(p.chipsSlot[i]);
  for (int i = 0; i < 4; ++i) all.push_back(p.warmerSlot[i]);
  for (int s = 0; s < 4; ++s) {
    for (auto* n : {p.burgerIcon[s], p.hotdogIcon[s], p.cokeIcon[s], p.chipsIcon[s], p.cupcakeIcon[s],
                    p.seatCoin[s][0]}) {
      all.push_back(n);
    }
  }
  return all;
}

struct FuzzCase {
  const char* name;
  std::string store;
  uint32_t seed;
};

class RandomFingers : public Hands, public ::testing::WithParamInterface<FuzzCase> {};

TEST_P(RandomFingers, KeepOneHeldItemAtMost) {
  const FuzzCase& c = GetParam();
  const char* levels = std::getenv("FRYVALE_FUZZ_LEVELS");
  const int rounds = levels != nullptr ? std::max(1, std::atoi(levels)) : 1;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    if (round == 0) {
      open(c.store);
    } else {
      run.run("open PlayArea 0\n");
      wait(5.0f);
      frames(1);
    }
    std::mt19937 random(c.seed + static_cast<uint32_t>(round));
    bool fingerDown[3] = {};
    for (int event = 0; event < 2400 && p().resultPanel == nullptr; ++event) {
      const std::vector<engine::Node*> places = targets(p());
      const int id = static_cast<int>(random() % 3);
      engine::Vec2 at = designOf(places[random() % places.size()]);
      // Anywhere but the top row, whose buttons leave the level or pause it.
      if (random() % 5 == 0) at = {static_cast<float>(random() % 1024), static_cast<float>(random() % 700)};
      const uint32_t kind = random() % 4;
      if (!fingerDown[id] || kind == 0) {
        downAt(at.x, at.y, id);
        fingerDown[id] = true;
      } else if (kind == 3) {
        moveTo(at.x, at.y - 20, id);
        up(id);
        fingerDown[id] = false;
      } else {
        moveTo(at.x, at.y - 20, id);
      }
      frames(static_cast<int>(random() % 3) * 6);

      int raised = 0;
      for (engine::Node* n : raisable(p())) raised += n->localZOrder() == 100 ? 1 : 0;
      ASSERT_EQ(raised, p().pickedIndex == -1 ? 0 : 1) << "event " << event;
      ASSERT_GE(p().levelScore, 0);
    }
    for (int id = 0; id < 3; ++id) {
      if (fingerDown[id]) up(id);
    }
  }
}

const std::string kNoMachine = kFullKitchen + "store int globleCoin 500\n";
const std::string kMachine = kFullKitchen + "store bool globleFlagFryMachine true\nstore bool globleFlagTogal true\n";

INSTANTIATE_TEST_SUITE_P(Kitchens, RandomFingers,
                         ::testing::Values(FuzzCase{"Pans", kNoMachine, 11}, FuzzCase{"PansAgain", kNoMachine, 12},
                                           FuzzCase{"FryMachine", kMachine, 13}),
                         [](const ::testing::TestParamInfo<FuzzCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
