#include "engine/sdl/picture_store.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine::sdl {

PictureStore::PictureStore(SDL_Renderer* renderer, TextureCache& cache) : renderer_(renderer), cache_(cache) {
  cache_.onDrop = [this](Texture& t) { forget(t); };
}

PictureStore::~PictureStore() {
  cache_.onDrop = nullptr;
  for (auto& [picture, upload] : uploaded_) {
    picture->backendData = nullptr;
    release(upload);
  }
}

void PictureStore::destroy(SDL_Texture* texture) {
  if (texture == nullptr) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  size_t bytes = std::min(bytes_, static_cast<size_t>(w) * static_cast<size_t>(h) * kBytesPerPixel);
  bytes_ -= bytes;
  bytesFreed_ += bytes;
  SDL_DestroyTexture(texture);
}

void PictureStore::dropTexture(Loaded& picture) {
  if (picture.page.onPage) {
    if (atlas_ != nullptr) atlas_->release(picture.page);
  } else {
    destroy(picture.texture);
  }
  picture.texture = nullptr;
  picture.page = AtlasPlace{};
}

void PictureStore::release(Upload& upload) {
  dropTexture(upload.picture);
  destroy(upload.whole);
  upload.picture = Loaded{};
  upload.whole = nullptr;
}

void PictureStore::forget(Texture& picture) {
  auto it = uploaded_.find(&picture);
  if (it == uploaded_.end()) return;
  if (onChange) onChange(picture);
  release(it->second);
  uploaded_.erase(it);
  picture.backendData = nullptr;
}

std::string PictureStore::twinPathOf(const std::string& path) {
  std::filesystem::path p(path);
  return (p.parent_path() / kHdFolder / p.filename()).string();
}

PictureStore::Loaded PictureStore::load(const std::string& name, const std::string& path, const char* instead,
                                        bool cut) {
  if (unreadable_.count(path) != 0) return {};
  SDL_Surface* read = IMG_Load(path.c_str());
  // In the channel order of the frame, so drawing need not reorder them.
  SDL_Surface* pixels = read != nullptr ? SDL_ConvertSurfaceFormat(read, kFormat, 0) : nullptr;
  if (read != nullptr) SDL_FreeSurface(read);
  if (pixels == nullptr) {
    unreadable_.insert(path);
    log("picture \"%s\" could not be read (%s); drawing %s", name.c_str(), IMG_GetError(), instead);
    return {};
  }
  Loaded loaded;
  loaded.readable = true;
  PixelBounds shown = shownPixels(*pixels);
  loaded.opaque = shown.opaque;
  SDL_Rect keep{0, 0, pixels->w, pixels->h};
  if (cut && !shown.empty() && !(shown.rect.w == pixels->w && shown.rect.h == pixels->h)) {
    keep = shown.rect;
    float w = static_cast<float>(pixels->w), h = static_cast<float>(pixels->h);
    loaded.content = DrawPart{keep.x / w, keep.y / h, (keep.x + keep.w) / w, (keep.y + keep.h) / h};
  }
  loaded.width = keep.w;
  loaded.height = keep.h;
  SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormatFrom(
      static_cast<uint8_t*>(pixels->pixels) + keep.y * pixels->pitch + keep.x * kBytesPerPixel, keep.w, keep.h, 32,
      pixels->pitch, kFormat);
  if (kept != nullptr && atlas_ != nullptr && cut) {
    AtlasPlace place = atlas_->place(kept);
    loaded.texture = place.texture;
    if (place.onPage) loaded.page = place;
  } else {
    loaded.texture = kept != nullptr ? SDL_CreateTextureFromSurface(renderer_, kept) : nullptr;
  }
  if (kept != nullptr) SDL_FreeSurface(kept);
  SDL_FreeSurface(pixels);
  if (loaded.texture == nullptr) {
    unreadable_.insert(path);
    log("picture \"%s\" could not be made a texture (%s); drawing %s", name.c_str(), SDL_GetError(), instead);
    return {};
  }
  SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
  // Pictures are almost always drawn at another size than their pixels.
  SDL_SetTextureScaleMode(loaded.texture, SDL_ScaleModeLinear);
  if (!loaded.page.onPage) bytes_ += static_cast<size_t>(keep.w) * static_cast<size_t>(keep.h) * kBytesPerPixel;
  ++uploads_;
  return loaded;
}

std::string PictureStore::usableTwin(const std::string& name, const std::string& path, Size size) {
  if (size.width <= 0 || size.height <= 0) return {};
  std::string twin = twinPathOf(path);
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
  if (!(ratio > 1) || std::fabs(static_cast<float>(h) - size.height * ratio) > 1) {
    unusableTwins_.insert(twin);
    log("hd picture \"%s\" is %dx%d, not an enlargement of %gx%g; drawing \"%s\" as it is", twin.c_str(), w, h,
        static_cast<double>(size.width), static_cast<double>(size.height), name.c_str());
    return {};
  }
  return twin;
}

const PictureStore::Loaded& PictureStore::provide(Upload& upload, Texture& picture, float density) {
  const std::string& name = picture.name();
  const std::string& path = picture.path();
  Size size = picture.size();
  if (upload.serves(density)) return upload.picture;
  upload.lastAsked = frame_;
  if (density > kHdDensity && !upload.twinLookedFor) {
    upload.twinLookedFor = true;
    std::string twin = usableTwin(name, path, size);
    Loaded fine = twin.empty() ? Loaded{} : load(std::string(kHdFolder) + "/" + name, twin, "the picture as it is");
    if (fine.texture != nullptr) {
      // A draw already queued with the small texture is flushed by SDL first.
      if (onChange) onChange(picture);
      release(upload);
      upload.picture = fine;
      upload.file = twin;
      upload.loaded = upload.hd = true;
      return upload.picture;
    }
  }
  if (!upload.loaded) {
    upload.loaded = true;
    upload.picture = load(name, path, "a placeholder");
    upload.file = path;
  }
  return upload.picture;
}

PictureStore::Loaded PictureStore::infoFor(Texture& picture, float density) {
  if (picture.isPlaceholder()) return {};
  return provide(uploaded_[&picture], picture, density);
}

PictureStore::Upload& PictureStore::held(Texture& picture, float density) {
  Upload& upload = uploaded_[&picture];
  provide(upload, picture, density);
  upload.lastAsked = frame_;
  if (upload.picture.readable && upload.picture.texture == nullptr) {
    // Let go while only its copies were drawn: the same file read again.
    Loaded again = load(picture.name(), upload.file, "a placeholder");
    upload.picture.texture = again.texture;
    upload.picture.page = again.page;
    upload.picture.readable = again.readable;
  }
  picture.backendData = upload.picture.texture;
  return upload;
}

PictureStore::Loaded PictureStore::pictureFor(Texture& picture, float density) {
  if (picture.isPlaceholder()) return {};
  Upload& upload = held(picture, density);
  upload.drawnUntil = frame_ + kLetGoAfterFrames;
  return upload.picture;
}

SDL_Texture* PictureStore::sourceFor(Texture& picture, float density) {
  if (picture.isPlaceholder()) return nullptr;
  return held(picture, density).picture.texture;
}

void PictureStore::copied(Texture& picture) {
  auto it = uploaded_.find(&picture);
  if (it == uploaded_.end() || it->second.drawnUntil > frame_) return;
  letGo(picture, it->second);
}

void PictureStore::letGo(Texture& picture, Upload& upload) {
  dropTexture(upload.picture);
  destroy(upload.whole);
  upload.whole = nullptr;
  picture.backendData = nullptr;
}

void PictureStore::endFrame() {
  ++frame_;
  if (frame_ % kLetGoAfterFrames != 0) return;
  for (auto& [picture, upload] : uploaded_) {
    if (upload.lastAsked + kLetGoAfterFrames < frame_) letGo(*picture, upload);
  }
}

SDL_Texture* PictureStore::wholeTextureFor(Texture& picture, float density) {
  Loaded loaded = pictureFor(picture, density);
  if (!loaded.cut()) return loaded.texture;
  Upload& upload = uploaded_[&picture];
  if (upload.whole == nullptr) upload.whole = load(picture.name(), upload.file, "a placeholder", false).texture;
  return upload.whole;
}

PictureStore::PixelBounds PictureStore::shownPixels(const SDL_Surface& pixels) {
  PixelBounds b;
  int minX = pixels.w, minY = pixels.h, maxX = -1, maxY = -1;
  b.opaque = true;
  for (int y = 0; y < pixels.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch);
    for (int x = 0; x < pixels.w; ++x) {
      uint32_t alpha = row[x] >> kAlphaShift;
      if (alpha != kOpaqueAlpha) b.opaque = false;
      if (alpha == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX >= 0) b.rect = SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
  return b;
}

}  // namespace engine::sdl
