// The eleven cupcakes stand on their tray at every window size: at 1920 x
// 1080 exactly where the text's numbers put them, elsewhere with the steps
// between them scaled with the window. Every place below is worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

struct TrayCase {
  engine::Size window;
  std::vector<float> backX;   // cupcake[0..4]
  float backY;
  std::vector<float> frontX;  // cupcake[5..10]
  float frontY;
};

// Back row x = 363 sx + 114 i, front row x = 343 sx + 108 k at sx 1.875;
// elsewhere the steps are 114 sx / 1.875 and 108 sx / 1.875.
const TrayCase kTrays[] = {
    // sx 1, sy 1: steps 60.8 and 57.6.
    {{1024, 768}, {363, 423.8f, 484.6f, 545.4f, 606.2f}, 85, {343, 400.6f, 458.2f, 515.8f, 573.4f, 631}, 45},
    // sx 1.875, sy 1.40625: the text's own steps, 114 and 108.
    {{1920, 1080},
     {680.625f, 794.625f, 908.625f, 1022.625f, 1136.625f},
     119.53125f,
     {643.125f, 751.125f, 859.125f, 967.125f, 1075.125f, 1183.125f},
     63.28125f},
    // sx 2.5, sy 1600 / 768: steps 152 and 144.
    {{2560, 1600},
     {907.5f, 1059.5f, 1211.5f, 1363.5f, 1515.5f},
     177.083333f,
     {857.5f, 1001.5f, 1145.5f, 1289.5f, 1433.5f, 1577.5f},
     93.75f},
};

class CupcakeTray : public ::testing::TestWithParam<TrayCase> {};

TEST_P(CupcakeTray, ElevenCupcakesInTheirTwoRows) {
  const TrayCase& c = GetParam();
  PlayRun run(c.window);
  run.openLevel(0, "store bool globleFlagCupcake true\nstore int globleRemainCupcake 11\n");
  PlayArea& p = run.play();
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    const bool back = i < 5;
    EXPECT_NEAR(p.cupcake[i]->position().x, back ? c.backX[i] : c.frontX[i - 5], 1e-3);
    EXPECT_NEAR(p.cupcake[i]->position().y, back ? c.backY : c.frontY, 1e-3);
  }
  // Each row keeps within the tray's width at every size.
  const engine::Rect tray = p.cupcakeTray->boundingBox();
  for (int i : {0, 4, 5, 10}) {
    SCOPED_TRACE(i);
    EXPECT_GE(p.cupcake[i]->position().x, tray.minX());
    EXPECT_LE(p.cupcake[i]->position().x, tray.maxX());
  }
}

std::string trayName(const ::testing::TestParamInfo<TrayCase>& info) {
  return test_support::windowName(info.param.window);
}

INSTANTIATE_TEST_SUITE_P(Windows, CupcakeTray, ::testing::ValuesIn(kTrays), trayName);

}  // namespace
}  // namespace fryvale::testing
