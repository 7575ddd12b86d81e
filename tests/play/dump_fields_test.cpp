// The scenario runner's dump shows every field of the play area by its name,
// so a replayed bug can be read off the state.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

// The field names as the header declares them, from "Scenery and customers"
// to the end of the public members, in order.
std::vector<std::string> declaredFields() {
  std::ifstream in(std::string(FRYVALE_SOURCE_DIR) + "/game/play/play_area.h");
  std::stringstream text;
  text << in.rdbuf();
  const std::string header = text.str();
  const size_t begin = header.find("// Scenery and customers");
  const size_t end = header.find(" protected:");
  std::vector<std::string> names;
  if (begin == std::string::npos || end == std::string::npos) return names;
  const std::string block = header.substr(begin, end - begin);
  const std::regex field(R"(\n\s+(?:engine::\w+(?:<[\w:]+>)?\*?|int|float)\s+(\w+))");
  for (auto it = std::sregex_iterator(block.begin(), block.end(), field); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

TEST(Dump, ShowsEveryDeclaredFieldInOrder) {
  const std::vector<std::string> names = declaredFields();
  ASSERT_GT(names.size(), 100u);
  PlayRun run;
  run.openLevel(0);
  const std::string json = run.runner().dump();
  const size_t fields = json.find("\"fields\"");
  ASSERT_NE(fields, std::string::npos);
  size_t from = fields;
  for (const std::string& name : names) {
    const size_t at = json.find("\"" + name + "\":", from);
    ASSERT_NE(at, std::string::npos) << name << " missing or out of order";
    from = at;
  }
}

TEST(Dump, ShowsValuesAsTheGameHoldsThem) {
  PlayRun run;
  run.openLevel(9);
  const std::string json = run.runner().dump({"timeLeft", "timeStep", "seatPos", "orderY3", "pickedIndex"});
  EXPECT_NE(json.find("\"timeLeft\":125"), std::string::npos) << json;
  EXPECT_NE(json.find("\"timeStep\":0.8"), std::string::npos) << json;
  EXPECT_NE(json.find("\"pickedIndex\":-1"), std::string::npos) << json;
  EXPECT_EQ(json.find("\"customer\""), std::string::npos) << "only the named fields";
}

class OpenAnyLevel : public ::testing::TestWithParam<int> {};

TEST_P(OpenAnyLevel, BuildsTheKitchenOfThatLevel) {
  const int level = GetParam();
  PlayRun run;
  run.openLevel(level);
  EXPECT_EQ(whichLevel, level);
  EXPECT_EQ(run.play().timeLeft, static_cast<float>(80 + 5 * level));
  EXPECT_EQ(run.play().targetLabel->text(), std::to_string(100 + 10 * level));
}

INSTANTIATE_TEST_SUITE_P(Levels, OpenAnyLevel, ::testing::Values(0, 1, 500, 999));

TEST(Dump, ShowsAnAnimationsFramesAndDelayAndItsAnimateAction) {
  // The fry machine's chute animation is made at the start and kept by its
  // field after the animate action of it has ended.
  PlayRun run;
  run.openLevel(0, "store bool globleFlagFryMachine true\nstore bool globleFlagTogal true\n");
  run.run("wait 7\n");
  const std::string json = run.runner().dump({"machineBeefAnim", "machineBeefAction"});
  EXPECT_NE(json.find(R"("machineBeefAnim":{"frames":["beef_1_1.png","beef_1_1.png","beef_1_3.png","beef_1_4.png","beef_1_5.png"],"delay":1.3})"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("machineBeefAction":{"type":"Animate","running":false,"done":true})"), std::string::npos) << json;
}

}  // namespace
}  // namespace fryvale::testing
