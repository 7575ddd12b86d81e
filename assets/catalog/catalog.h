#pragma once
// Every picture the game names, with its size in points (= pixels), and the
// other asset files. The generator draws from this table, the tests check the
// built folder against it, and the screen code can read sizes from it.
#include <string>
#include <string_view>
#include <vector>

namespace fryvale::assets {

struct Picture {
  std::string name;    // exact file name, e.g. "beef_2_5.png"
  int width = 0;       // points
  int height = 0;
  std::string family;  // which drawing makes it, e.g. "beef"
  int first = 0;       // the numbers in the name, in order (0 when absent)
  int second = 0;
  std::string area;    // screen area, for the report and the contact sheet
};

const std::vector<Picture>& pictures();
// Null when the name is not in the table.
const Picture* findPicture(std::string_view name);

struct FontFile {
  std::string name;    // exact name the game asks for
  std::string source;  // file copied from fonts-dejavu-core
};
const std::vector<FontFile>& fonts();

const std::vector<std::string>& soundNames();
// The two looping tunes; the rest are one-shot effects.
bool isMusic(std::string_view soundName);

inline constexpr const char* kParticleFile = "right.plist";
inline constexpr const char* kParticleTexture = "right_sparkle.png";

}  // namespace fryvale::assets
