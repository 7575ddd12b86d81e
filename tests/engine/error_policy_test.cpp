// One error policy for the whole tree: a broken invariant goes through
// engine::contractHolds, which logs in the player's build. A bare assert stays
// on in the packaged build (NDEBUG is removed) and would end the player's game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace engine_test {
namespace {

namespace fs = std::filesystem;

TEST(ErrorPolicy, NoBareAssertInTheEngineTheGameOrTheTools) {
  const std::regex bareAssert(R"((^|[^_A-Za-z])assert\s*\(|#include\s*<cassert>|#include\s*<assert\.h>)");
  int sources = 0;
  for (const char* folder : {"engine", "game", "tools"}) {
    for (const auto& e : fs::recursive_directory_iterator(fs::path(FRYVALE_SOURCE_DIR) / folder)) {
      const fs::path& p = e.path();
      if (!e.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
      std::ifstream in(p);
      std::stringstream text;
      text << in.rdbuf();
      ++sources;
      EXPECT_FALSE(std::regex_search(text.str(), bareAssert)) << p << " uses a bare assert";
    }
  }
  EXPECT_GT(sources, 100) << "the source folders were not found";
}

}  // namespace
}  // namespace engine_test
