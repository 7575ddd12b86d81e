// The built files go through the engine's own loaders, headless: every
// picture loads at its table size (no placeholder) and the particle file
// parses into a burst with its texture.
#include <gtest/gtest.h>

#include "assets/catalog/catalog.h"
#include "engine/particle_emitter.h"
#include "engine/texture_cache.h"

namespace {

TEST(EngineLoaders, EveryPictureLoadsThroughTheTextureCache) {
  engine::TextureCache cache;
  cache.setAssetDir(FRYVALE_ASSET_DIR);
  for (const auto& p : fryvale::assets::pictures()) {
    engine::Texture* t = cache.addImage(p.name);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isPlaceholder()) << p.name;
    EXPECT_EQ(t->size().width, float(p.width)) << p.name;
    EXPECT_EQ(t->size().height, float(p.height)) << p.name;
  }
}

TEST(EngineLoaders, ParticleFileParsesWithItsTexture) {
  engine::ParticleConfig c;
  ASSERT_TRUE(engine::loadParticleConfig(std::string(FRYVALE_ASSET_DIR) + "/" + fryvale::assets::kParticleFile, c));
  EXPECT_EQ(c.texture, fryvale::assets::kParticleTexture);
  EXPECT_EQ(c.maxParticles, 60);
  EXPECT_TRUE(c.additive);
  engine::TextureCache cache;
  cache.setAssetDir(FRYVALE_ASSET_DIR);
  EXPECT_FALSE(cache.addImage(c.texture)->isPlaceholder());
}

}  // namespace
