#include "engine/sdl/picture_store.h"

#include <SDL_image.h>

#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine::sdl {

PictureStore::PictureStore(SDL_Renderer* renderer, TextureCache& cache) : renderer_(renderer), cache_(cache) {
  cache_.onDrop = [this](Texture& t) { forget(t); };
}

PictureStore::~PictureStore() {
  cache_.onDrop = nullptr;
  for (auto& [picture, texture] : uploaded_) {
    picture->backendData = nullptr;
    SDL_DestroyTexture(texture);
  }
  for (auto& [name, texture] : byName_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
}

void PictureStore::forget(Texture& picture) {
  auto it = uploaded_.find(&picture);
  if (it == uploaded_.end()) return;
  SDL_DestroyTexture(it->second);
  uploaded_.erase(it);
  picture.backendData = nullptr;
}

SDL_Texture* PictureStore::load(const std::string& name, const std::string& path) {
  if (unreadable_.count(path) != 0) return nullptr;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, path.c_str());
  if (texture == nullptr) {
    unreadable_.insert(path);
    log("picture \"%s\" could not be read (%s); drawing a placeholder", name.c_str(), IMG_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++uploads_;
  return texture;
}

SDL_Texture* PictureStore::textureFor(Texture& picture) {
  if (picture.isPlaceholder()) return nullptr;
  if (picture.backendData != nullptr) return static_cast<SDL_Texture*>(picture.backendData);
  SDL_Texture* texture = load(picture.name(), picture.path());
  if (texture != nullptr) {
    picture.backendData = texture;
    uploaded_[&picture] = texture;
  }
  return texture;
}

SDL_Texture* PictureStore::textureByName(const std::string& name) {
  auto it = byName_.find(name);
  if (it != byName_.end()) return it->second;
  SDL_Texture* texture = name.empty() ? nullptr : load(name, cache_.pathFor(name));
  byName_[name] = texture;
  return texture;
}

}  // namespace engine::sdl
