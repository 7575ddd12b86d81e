#pragma once
// SDL textures for the engine's pictures. A picture is uploaded the first
// time it is drawn and kept in Texture::backendData; the texture cache tells
// us (onDrop) when it lets a picture go, so its SDL texture goes with it.
// Particle pictures are kept by name, apart from the cache: emitters hold no
// reference that would keep a cache entry alive.
//
// A picture may have a finer twin of the same name in an "hd" folder beside
// it. The engine never sees it (sizes and layout come from the picture
// itself); only the drawing does: once a picture is drawn enlarged (more
// than kHdDensity output pixels per point), its twin replaces it for good,
// mapped onto the same rectangle. Pictures only ever drawn at about their
// own size keep the small texture, a quarter of the memory.
#include <SDL.h>

#include <set>
#include <string>
#include <unordered_map>

#include "engine/math.h"

namespace engine {
class Texture;
class TextureCache;
}  // namespace engine

namespace engine::sdl {

class PictureStore {
 public:
  static constexpr float kHdDensity = 1.1f;
  static constexpr const char* kHdFolder = "hd";

  PictureStore(SDL_Renderer* renderer, TextureCache& cache);
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // Null for a placeholder or a file SDL_image cannot read (logged once).
  // density: output pixels per point where the picture is drawn.
  SDL_Texture* textureFor(Texture& picture, float density = 1);

  int uploads() const { return uploads_; }

  // Where the hd twin of the picture at path would be.
  static std::string twinPathOf(const std::string& path);

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;  // null: unreadable
    bool loaded = false;             // a load was tried
    bool hd = false;
    bool twinLookedFor = false;
    // Nothing better is to be had for a draw at density.
    bool serves(float density) const {
      return loaded && (texture == nullptr || density <= kHdDensity || hd || twinLookedFor);
    }
  };

  // instead: what is drawn when the file cannot be read, for the log.
  SDL_Texture* load(const std::string& name, const std::string& path, const char* instead);
  // Brings an upload to what a draw at density needs and returns its texture.
  SDL_Texture* provide(Upload& upload, const std::string& name, const std::string& path, Size size,
                       float density);
  // The twin's path if it is there and fit to stand in for a picture of
  // that size, else empty.
  std::string usableTwin(const std::string& name, const std::string& path, Size size);
  void forget(Texture& picture);

  SDL_Renderer* renderer_;
  TextureCache& cache_;
  std::unordered_map<Texture*, Upload> uploaded_;
  std::set<std::string> unreadable_;
  std::set<std::string> unusableTwins_;  // logged once, never looked at again
  int uploads_ = 0;
};

}  // namespace engine::sdl
