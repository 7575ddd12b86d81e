/*
 * Uploads pictures as SDL textures when they are first asked for, preferring an enlarged twin at
 * high density. textureFor() passes each request to provide(), which reuses the upload, tries the
 * twin or loads the plain file, and the result is also noted in the picture's backendData.
 * Unreadable files and unsuitable twins are remembered by path, so they are logged once and not
 * tried again. A hook in the cache lets a dropped picture take its texture with it.
 */
#include "engine/sdl/picture_store.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine::sdl {

PictureStore::PictureStore(SDL_Renderer* renderer, TextureCache& cache) : renderer_(renderer), cache_(cache) {
  cache_.onDrop = [this](Texture& t) { forget(t); };
}

PictureStore::~PictureStore() {
  // The hook captures this and must not outlast the store. The cache and the uploaded pictures
  // still have to exist here, as both are written to.
  cache_.onDrop = nullptr;
  for (auto& [picture, upload] : uploaded_) {
    picture->backendData = nullptr;
    if (upload.texture != nullptr) SDL_DestroyTexture(upload.texture);
  }
}

void PictureStore::forget(Texture& picture) {
  auto it = uploaded_.find(&picture);
  if (it == uploaded_.end()) return;
  if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
  uploaded_.erase(it);
  picture.backendData = nullptr;
}

// For art/tree.png this is tree.png in the kHdFolder directory inside art.
std::string PictureStore::twinPathOf(const std::string& path) {
  std::filesystem::path p(path);
  return (p.parent_path() / kHdFolder / p.filename()).string();
}

SDL_Texture* PictureStore::load(const std::string& name, const std::string& path, const char* instead) {
  if (unreadable_.count(path) != 0) return nullptr;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, path.c_str());
  if (texture == nullptr) {
    unreadable_.insert(path);
    log("picture \"%s\" could not be read (%s); drawing %s", name.c_str(), IMG_GetError(), instead);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Pictures are almost always drawn at another size than their pixels.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++uploads_;
  return texture;
}

std::string PictureStore::usableTwin(const std::string& name, const std::string& path, Size size) {
  if (size.width <= 0 || size.height <= 0) return {};
  std::string twin = twinPathOf(path);
  // With an error code, a file system failure counts as no twin instead of throwing.
  std::error_code ec;
  // Most pictures of a test's own folder have no twin: that is no news.
  if (unusableTwins_.count(twin) != 0 || !std::filesystem::exists(twin, ec)) return {};
  int w = 0, h = 0;
  if (!readPngSize(twin, w, h)) {
    unusableTwins_.insert(twin);
    log("hd picture \"%s\" is not a PNG; drawing \"%s\" as it is", twin.c_str(), name.c_str());
    return {};
  }
  // It must be the same picture enlarged, give or take a pixel of rounding,
  // or it would show stretched.
  float ratio = static_cast<float>(w) / size.width;
  // For a 100x51 picture a twin of 200x101 passes: the ratio is 2, and 101 is within one of 102.
  // At 200x100 it is refused, and so is a twin that is no wider than the picture.
  if (!(ratio > 1) || std::fabs(static_cast<float>(h) - size.height * ratio) > 1) {
    unusableTwins_.insert(twin);
    log("hd picture \"%s\" is %dx%d, not an enlargement of %gx%g; drawing \"%s\" as it is", twin.c_str(), w, h,
        static_cast<double>(size.width), static_cast<double>(size.height), name.c_str());
    return {};
  }
  return twin;
}

SDL_Texture* PictureStore::provide(Upload& upload, const std::string& name, const std::string& path, Size size,
                                   float density) {
  if (upload.serves(density)) return upload.texture;
  if (density > kHdDensity && !upload.twinLookedFor) {
    // Set before the search, so a picture without a usable twin costs one look and then stays with
    // its plain file.
    upload.twinLookedFor = true;
    std::string twin = usableTwin(name, path, size);
    SDL_Texture* fine =
        twin.empty() ? nullptr : load(std::string(kHdFolder) + "/" + name, twin, "the picture as it is");
    if (fine != nullptr) {
      // A draw already queued with the small texture is flushed by SDL first.
      if (upload.texture != nullptr) SDL_DestroyTexture(upload.texture);
      upload.texture = fine;
      // Marking it loaded as well keeps the plain file from being read over the finer texture
      // later.
      upload.loaded = upload.hd = true;
      return fine;
    }
  }
  if (!upload.loaded) {
    // Set before the result is known, so a failed load is not repeated and the null stands.
    upload.loaded = true;
    upload.texture = load(name, path, "a placeholder");
  }
  return upload.texture;
}

SDL_Texture* PictureStore::textureFor(Texture& picture, float density) {
  // Checked before uploaded_ is indexed, which would otherwise add an entry for the placeholder.
  if (picture.isPlaceholder()) return nullptr;
  SDL_Texture* texture = provide(uploaded_[&picture], picture.name(), picture.path(), picture.size(), density);
  // Written on every call, because provide() may just have destroyed the texture noted before and
  // put the finer one in its place.
  picture.backendData = texture;
  return texture;
}

}  // namespace engine::sdl
