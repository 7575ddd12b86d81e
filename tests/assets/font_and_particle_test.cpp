// The two font names hold real TrueType files, and the particle file is a
// sparkle burst whose texture is built.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>

#include "assets/catalog/catalog.h"
#include "tests/assets/asset_files.h"

namespace {

using namespace fryvale::asset_tests;

TEST(Fonts, EachNameHoldsATrueTypeFontWithGlyphs) {
  for (const auto& f : fryvale::assets::fonts()) {
    SCOPED_TRACE(f.name);
    auto b = readFile(assetPath(f.name));
    ASSERT_GE(b.size(), 12u);
    EXPECT_EQ(be32(b, 0), 0x00010000u) << "no TrueType header";
    // The table directory must list glyph outlines and a character map.
    int tables = (b[4] << 8) | b[5];
    bool glyf = false, cmap = false;
    for (int i = 0; i < tables && 12 + 16 * i + 4 <= int(b.size()); ++i) {
      std::string tag(b.begin() + 12 + 16 * i, b.begin() + 16 + 16 * i);
      glyf |= tag == "glyf";
      cmap |= tag == "cmap";
    }
    EXPECT_TRUE(glyf);
    EXPECT_TRUE(cmap);
    EXPECT_EQ(b, readFile("/usr/share/fonts/truetype/dejavu/" + f.source)) << "not the free face it names";
  }
}

void color(const pugi::xml_node& n, const char* name, float out[4]) {
  std::istringstream in(n.attribute(name).as_string());
  for (int i = 0; i < 4; ++i) in >> out[i];
  ASSERT_FALSE(in.fail()) << name << " needs four numbers";
}

TEST(ParticleFile, IsAShortGoldenBurstWithABuiltTexture) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(assetPath(fryvale::assets::kParticleFile).c_str()));
  pugi::xml_node p = doc.child("particles");
  ASSERT_TRUE(p);
  std::string texture = p.attribute("texture").as_string();
  ASSERT_NE(fryvale::assets::findPicture(texture), nullptr) << texture;
  EXPECT_FALSE(readFile(assetPath(texture)).empty());
  // A burst, not a fountain: it stops emitting and every particle dies.
  EXPECT_GT(p.attribute("duration").as_float(), 0.0f);
  EXPECT_LT(p.attribute("duration").as_float(), 1.0f);
  EXPECT_GT(p.attribute("maxParticles").as_int(), 0);
  EXPECT_GT(p.attribute("lifespan").as_float(), 0.0f);
  float start[4], end[4];
  color(p, "startColor", start);
  color(p, "endColor", end);
  EXPECT_GT(start[0], 0.9f);   // gold: strong red and green, little blue
  EXPECT_GT(start[1], 0.7f);
  EXPECT_LT(start[2], 0.5f);
  EXPECT_EQ(end[3], 0.0f);     // fades out
}

}  // namespace
