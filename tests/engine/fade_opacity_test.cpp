// A fade between its ends writes from + (to - from) x t cut down to a whole
// opacity, never rounded: the game reads opacities as exact codes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/action.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

struct FadeCase {
  const char* name;
  int from;
  int to;  // -1 fade in, -2 fade out, else fade to
  float seconds;
  int steps;
  int opacity;  // the truncated value after that many steps
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class FadeMidway : public EngineTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeMidway, OpacityIsTruncated) {
  const FadeCase& c = GetParam();
  auto* node = engine::Node::create();
  scene->addChild(node);
  node->setOpacity(c.from);
  engine::Action* fade = c.to == -1   ? static_cast<engine::Action*>(engine::FadeIn::create(c.seconds))
                         : c.to == -2 ? static_cast<engine::Action*>(engine::FadeOut::create(c.seconds))
                                      : static_cast<engine::Action*>(engine::FadeTo::create(c.seconds, c.to));
  node->runAction(fade);
  steps(c.steps);
  EXPECT_EQ(node->opacity(), c.opacity);
}

// Quarter and three-quarter points of 0.4 s fades (6 and 18 frames), where
// truncating and rounding part ways.
INSTANTIATE_TEST_SUITE_P(
    Fades, FadeMidway,
    ::testing::Values(FadeCase{"InAtAQuarter", 0, -1, 0.4f, 6, 63},          // 63.75
                      FadeCase{"OutAtThreeQuarters", 255, -2, 0.4f, 18, 63},  // 63.75
                      FadeCase{"OutAtAQuarter", 255, -2, 0.4f, 6, 191},       // 191.25
                      FadeCase{"ToACodeAtAQuarter", 10, 253, 0.4f, 6, 70},    // 70.75
                      FadeCase{"DownToACodeAtAQuarter", 253, 10, 0.4f, 6, 192}, // 192.25
                      FadeCase{"InAtTheEnd", 0, -1, 0.4f, 24, 255}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine_test
