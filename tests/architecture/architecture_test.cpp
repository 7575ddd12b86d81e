// The rules of the house, read from the sources themselves: which folder may
// include what. A rule broken shows the file, the line and the include.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct HouseRule {
  const char* name;
  const char* folder;                // relative to the source root
  std::vector<const char*> skipped;  // subfolders of it the rule does not cover
  const char* forbidden;             // what an #include line of the folder must not name
};

// An #include of a backend, of SDL or of the browser.
constexpr const char* kBackend = R"(^\s*#\s*include\s*["<](engine/(headless|sdl|web)/|SDL|emscripten))";
constexpr const char* kGame = R"(^\s*#\s*include\s*["<](game|tools)/)";
// The game reaches the save, the window and the browser only through the engine's own headers.
constexpr const char* kOutsideTheEngine =
    R"(^\s*#\s*include\s*["<](SDL|sqlite3|emscripten|pugixml|engine/(headless|sdl|web|store|native)/))";
constexpr const char* kScreen = R"(^\s*#\s*include\s*["<]game/(menus|play|upgrades|start)/)";
constexpr const char* kScreenBesidesMenus = R"(^\s*#\s*include\s*["<]game/(play|upgrades|start)/)";
constexpr const char* kScreenBesidesPlay = R"(^\s*#\s*include\s*["<]game/(menus|upgrades|start)/)";
constexpr const char* kScreenBesidesUpgrades = R"(^\s*#\s*include\s*["<]game/(menus|play|start)/)";

const std::vector<HouseRule>& houseRules() {
  static const std::vector<HouseRule> rules = {
      {"CoreEngineNeedsNoBackend", "engine", {"headless", "sdl", "web"}, kBackend},
      {"EngineKnowsNoGame", "engine", {}, kGame},
      {"GameIncludesOnlyTheEngine", "game", {}, kOutsideTheEngine},
      {"SharedPiecesKnowNoScreen", "game/app", {}, kScreen},
      {"MenusIncludeNoOtherScreen", "game/menus", {}, kScreenBesidesMenus},
      {"PlayIncludesNoOtherScreen", "game/play", {}, kScreenBesidesPlay},
      {"UpgradesIncludeNoOtherScreen", "game/upgrades", {}, kScreenBesidesUpgrades},
  };
  return rules;
}

bool isSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

bool isSkipped(const std::string& rel, const HouseRule& rule) {
  for (const char* sub : rule.skipped) {
    if (rel.starts_with(std::string(sub) + "/")) return true;
  }
  return false;
}

std::vector<fs::path> sourcesUnder(const fs::path& root, const HouseRule& rule) {
  std::vector<fs::path> out;
  const fs::path folder = root / rule.folder;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file() || !isSource(e.path())) continue;
    if (!isSkipped(fs::relative(e.path(), folder).generic_string(), rule)) out.push_back(e.path());
  }
  return out;
}

// "file:line: the include" for every line of the rule's folder that breaks it.
std::vector<std::string> breaches(const fs::path& root, const HouseRule& rule) {
  const std::regex forbidden(rule.forbidden);
  std::vector<std::string> found;
  for (const fs::path& p : sourcesUnder(root, rule)) {
    std::ifstream in(p);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (std::regex_search(line, forbidden)) {
        found.push_back(fs::relative(p, root).generic_string() + ":" + std::to_string(n) + ": " + line);
      }
    }
  }
  return found;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

class HouseRules : public ::testing::TestWithParam<HouseRule> {};

TEST_P(HouseRules, HoldInTheSources) {
  const HouseRule& rule = GetParam();
  const fs::path root = FRYVALE_SOURCE_DIR;
  // A folder moved away would make the rule hold for nothing.
  ASSERT_FALSE(sourcesUnder(root, rule).empty()) << rule.folder << " holds no source";
  std::vector<std::string> found = breaches(root, rule);
  EXPECT_TRUE(found.empty()) << rule.folder << " breaks the rule:" << joined(found);
}

INSTANTIATE_TEST_SUITE_P(Architecture, HouseRules, ::testing::ValuesIn(houseRules()),
                         [](const ::testing::TestParamInfo<HouseRule>& info) { return info.param.name; });

// A small tree with one planted breach per rule, and lines that look alike
// but are allowed: each rule catches its own and nothing else.
TEST(HouseRulesCatch, EveryPlantedBreachAndNoAllowedLine) {
  test_support::TempDir dir;
  const fs::path root = dir.path();
  auto write = [&](const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  };
  write("engine/node.cpp", "#include \"engine/sdl/sdl_renderer.h\"\n#include \"engine/node.h\"\n");
  write("engine/sdl/window.cpp", "#include <SDL.h>\n");  // a backend may
  write("engine/store/file.cpp", "  #include \"game/app/globals.h\"\n#include <sqlite3.h>\n");
  write("game/app/button.cpp", "#include \"game/app/globals.h\"\n#include \"game/menus/level_scene.h\"\n");
  write("game/menus/main.cpp", "#include \"game/app/screen_door.h\"\n#include \"game/play/play_area.h\"\n");
  write("game/play/pause.cpp", "#include \"game/play/play_area.h\"\n#include \"game/menus/level_scene.h\"\n");
  write("game/upgrades/shop.cpp", "#include <SDL_mixer.h>\n#include \"game/start/app_delegate.h\"\n");
  write("game/start/door.cpp", "#include \"game/menus/level_scene.h\"\n");  // the door knows them all
  write("game/play/notes.txt", "#include \"game/menus/level_scene.h\"\n");  // not a source

  const std::vector<std::vector<std::string>> expected = {
      {"engine/node.cpp:1: #include \"engine/sdl/sdl_renderer.h\""},
      {"engine/store/file.cpp:1:   #include \"game/app/globals.h\""},
      {"game/upgrades/shop.cpp:1: #include <SDL_mixer.h>"},
      {"game/app/button.cpp:2: #include \"game/menus/level_scene.h\""},
      {"game/menus/main.cpp:2: #include \"game/play/play_area.h\""},
      {"game/play/pause.cpp:2: #include \"game/menus/level_scene.h\""},
      {"game/upgrades/shop.cpp:2: #include \"game/start/app_delegate.h\""},
  };
  ASSERT_EQ(houseRules().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const HouseRule& rule = houseRules()[i];
    EXPECT_EQ(breaches(root, rule), expected[i]) << rule.name;
  }
}

// The engine is a library for any program: the window title and the save's
// identity come from the program that uses it.
TEST(EngineSources, WriteNoProgramName) {
  const fs::path root = fs::path(FRYVALE_SOURCE_DIR) / "engine";
  const std::regex programName(R"("[^"\n]*Fryvale[^"\n]*")");
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || !isSource(e.path())) continue;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(std::regex_search(text.str(), programName)) << e.path() << " writes the program's name";
  }
}

}  // namespace
