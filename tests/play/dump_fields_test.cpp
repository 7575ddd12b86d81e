// The scenario runner's dump shows every field of the play area by its name,
// so a replayed bug can be read off the state.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/inspector.h"
#include "engine/layer.h"
#include "game/app/player_aids.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

// Where each member the play area lists lives in the object; the values
// themselves are not read.
class MemberPlaces : public engine::Inspector {
 public:
  struct Place {
    std::string name;
    size_t offset, size, align;
  };

  explicit MemberPlaces(const PlayArea& play) : base_(reinterpret_cast<const char*>(&play)) {}
  std::vector<Place> places;

  void memberAt(const char* name, const void* at, size_t size, size_t align) override {
    places.push_back({name, static_cast<size_t>(static_cast<const char*>(at) - base_), size, align});
  }
  void value(const char*, int) override {}
  void value(const char*, unsigned) override {}
  void value(const char*, float) override {}
  void value(const char*, double) override {}
  void value(const char*, bool) override {}
  void value(const char*, const std::string&) override {}
  void value(const char*, const char*) override {}
  void null(const char*) override {}
  void beginObject(const char*) override {}
  void endObject() override {}
  void beginArray(const char*) override {}
  void endArray() override {}

 private:
  const char* base_;
};

std::vector<MemberPlaces::Place> listedMembers(const PlayArea& play) {
  MemberPlaces reader(play);
  play.inspectFields(reader);
  return reader.places;
}

// The compiler lays the members out in declaration order, each after the one
// before with less padding than its own alignment. A member left out of the
// listing leaves a gap of at least its alignment, one listed out of order
// steps back, and the play area's own members run from its base to its end.
TEST(Dump, ListsEveryMemberOfThePlayAreaInDeclarationOrder) {
  PlayRun run;
  run.openLevel(0);
  const std::vector<MemberPlaces::Place> members = listedMembers(run.play());
  ASSERT_GT(members.size(), 100u);

  size_t end = sizeof(engine::Layer);
  for (size_t i = 0; i < members.size(); ++i) {
    const MemberPlaces::Place& m = members[i];
    // The first may sit in the base's tail padding.
    if (i > 0) {
      EXPECT_GE(m.offset, end) << m.name << " is listed out of order or twice";
    }
    EXPECT_LT(m.offset, end + m.align) << "a member before " << m.name << " is not listed";
    end = m.offset + m.size;
  }
  EXPECT_LT(sizeof(PlayArea) - end, alignof(PlayArea)) << "a member after " << members.back().name << " is not listed";
}

TEST(Dump, ShowsEveryListedMemberInOrder) {
  PlayRun run;
  run.openLevel(0);
  // The new player's hint hand and verdict exist only when asked for (the
  // runner's --hints and --notices), and the dump shows them only then.
  const std::set<std::string> whenSet = {"hintHand", "resultVerdictLabel"};
  std::vector<std::string> names;
  for (const MemberPlaces::Place& m : listedMembers(run.play())) {
    if (!whenSet.count(m.name)) names.push_back(m.name);
  }
  ASSERT_GT(names.size(), 100u);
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

TEST(Dump, ShowsTheHintHandOnlyWhenItIsThere) {
  PlayRun run;
  run.openLevel(0);
  EXPECT_EQ(run.runner().dump().find("\"hintHand\""), std::string::npos);
  playerAids().hints = HintLevels::Every;
  run.run("open PlayArea 0\n");
  const std::string json = run.runner().dump();
  const size_t last = json.find("\"customerOrder\":[");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(json.find("],\"hintHand\":{", last), json.find(']', last)) << "after the last of the kitchen's own";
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
