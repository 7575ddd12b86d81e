#pragma once
// SDL textures for the engine's pictures. A picture is uploaded the first
// time it is drawn and kept in Texture::backendData; the texture cache tells
// us (onDrop) when it lets a picture go, so its SDL texture goes with it.
// Particle pictures are kept by name, apart from the cache: emitters hold no
// reference that would keep a cache entry alive.
#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace engine {
class Texture;
class TextureCache;
}  // namespace engine

namespace engine::sdl {

class PictureStore {
 public:
  PictureStore(SDL_Renderer* renderer, TextureCache& cache);
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // Null for a placeholder or a file SDL_image cannot read (logged once).
  SDL_Texture* textureFor(Texture& picture);
  // A picture by file name outside the texture cache; null when unreadable.
  SDL_Texture* textureByName(const std::string& name);

  int uploads() const { return uploads_; }

 private:
  SDL_Texture* load(const std::string& name, const std::string& path);
  void forget(Texture& picture);

  SDL_Renderer* renderer_;
  TextureCache& cache_;
  std::unordered_map<Texture*, SDL_Texture*> uploaded_;
  std::map<std::string, SDL_Texture*> byName_;
  std::set<std::string> unreadable_;
  int uploads_ = 0;
};

}  // namespace engine::sdl
