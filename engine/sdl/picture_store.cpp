/*
 * Reads picture files into pixels and makes SDL textures of them only when they are drawn. Each
 * Texture of the cache has one Upload, found by its address, which remembers the chosen file, its
 * measurements, any pixels still in memory and its textures. provide chooses between the plain
 * file and its larger twin; held goes on to a texture, while pixelsFor hands out the pixels for
 * copying until copied is called. endFrame advances the frame counter that decides what is let go,
 * so it belongs at the end of each frame.
 */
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
  // The hook captures this store, so the destructor has to take it out again, and the cache must
  // outlive the store.
  cache_.onDrop = [this](Texture& t) { forget(t); };
}

PictureStore::~PictureStore() {
  cache_.onDrop = nullptr;
  for (auto& [picture, upload] : uploaded_) {
    // The cache's pictures may live on and must not keep a pointer to a destroyed texture.
    picture->backendData = nullptr;
    release(upload);
  }
}

void PictureStore::destroy(SDL_Texture* texture) {
  if (texture == nullptr) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // Never takes off more than is counted, since the unsigned total would otherwise wrap round to a
  // huge number.
  size_t bytes = std::min(bytes_, static_cast<size_t>(w) * static_cast<size_t>(h) * kBytesPerPixel);
  bytes_ -= bytes;
  bytesFreed_ += bytes;
  SDL_DestroyTexture(texture);
}

void PictureStore::dropTexture(Loaded& picture) {
  // A page's texture is shared with other pictures: only the place on it is given back, and the
  // texture itself is not destroyed.
  if (picture.page.onPage) {
    if (atlas_ != nullptr) atlas_->release(picture.page);
  } else {
    destroy(picture.texture);
  }
  picture.texture = nullptr;
  picture.page = AtlasPlace{};
}

// Clears the measurements along with the textures, unlike letGo, which keeps them.
void PictureStore::release(Upload& upload) {
  freePixels(upload.pixels);
  dropTexture(upload.picture);
  destroy(upload.whole);
  upload.picture = Loaded{};
  upload.whole = nullptr;
}

void PictureStore::forget(Texture& picture) {
  auto it = uploaded_.find(&picture);
  if (it == uploaded_.end()) return;
  // Listeners are told while the old texture still exists.
  if (onChange) onChange(picture);
  release(it->second);
  uploaded_.erase(it);
  picture.backendData = nullptr;
}

// The twin has the same file name in the kHdFolder directory beside the plain picture.
std::string PictureStore::twinPathOf(const std::string& path) {
  std::filesystem::path p(path);
  return (p.parent_path() / kHdFolder / p.filename()).string();
}

PictureStore::Loaded PictureStore::read(const std::string& name, const std::string& path, const char* instead,
                                        bool cut, Pixels& into) {
  // A file that failed once is not tried again, so its failure is logged a single time.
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
  // Cuts away the transparent border. A fully transparent picture has no shown part and keeps its
  // full size.
  if (cut && !shown.empty() && !(shown.rect.w == pixels->w && shown.rect.h == pixels->h)) {
    keep = shown.rect;
    float w = static_cast<float>(pixels->w), h = static_cast<float>(pixels->h);
    // Fractions of the full picture: in one of 100x50, a shown part of 80x40 at (10, 5) gives 0.1,
    // 0.1, 0.9, 0.9.
    loaded.content = DrawPart{keep.x / w, keep.y / h, (keep.x + keep.w) / w, (keep.y + keep.h) / h};
  }
  loaded.width = keep.w;
  loaded.height = keep.h;
  // A view into the memory of the full surface, not a copy, with the same pitch so that rows still
  // line up. The full surface must stay for as long as the view is used.
  SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormatFrom(
      static_cast<uint8_t*>(pixels->pixels) + keep.y * pixels->pitch + keep.x * kBytesPerPixel, keep.w, keep.h, 32,
      pixels->pitch, kFormat);
  if (kept == nullptr) {
    SDL_FreeSurface(pixels);
    unreadable_.insert(path);
    log("picture \"%s\" could not be kept (%s); drawing %s", name.c_str(), SDL_GetError(), instead);
    return {};
  }
  freePixels(into);
  into = Pixels{pixels, kept};
  // The whole surface is counted even when cut, because all of it stays in memory; freePixels
  // takes off the same amount.
  bytes_ += bytesOf(*pixels);
  ++pixelsHeld_;
  return loaded;
}

SDL_Texture* PictureStore::makeTexture(Pixels& pixels, const std::string& name, const std::string& path,
                                       AtlasPlace* page) {
  SDL_Texture* texture = nullptr;
  if (page != nullptr && atlas_ != nullptr && pixels.kept != nullptr) {
    *page = atlas_->place(pixels.kept);
    texture = page->texture;
    // The atlas may answer with a texture of its own instead of a page. Clearing the place then
    // makes dropTexture destroy that texture as the picture's own.
    if (!page->onPage) *page = AtlasPlace{};
  } else if (pixels.kept != nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, pixels.kept);
  }
  // The pixels are used up whether or not a texture came of them.
  freePixels(pixels);
  if (texture == nullptr) {
    unreadable_.insert(path);
    log("picture \"%s\" could not be made a texture (%s); drawing a placeholder", name.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Pictures are almost always drawn at another size than their pixels.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++uploads_;
  // Textures on a page are not counted here, just as dropTexture takes nothing off for them.
  if (page != nullptr && page->onPage) return texture;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  bytes_ += static_cast<size_t>(w) * static_cast<size_t>(h) * kBytesPerPixel;
  return texture;
}

PictureStore::Loaded PictureStore::load(const std::string& name, const std::string& path, const char* instead,
                                        bool cut) {
  Pixels pixels;
  Loaded loaded = read(name, path, instead, cut, pixels);
  if (!loaded.readable) return {};
  // No page is passed, so the result is a separate texture outside the atlas.
  loaded.texture = makeTexture(pixels, name, path);
  if (loaded.texture == nullptr) return {};
  return loaded;
}

size_t PictureStore::bytesOf(const SDL_Surface& s) {
  return static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * kBytesPerPixel;
}

void PictureStore::freePixels(Pixels& pixels) {
  // Empty pixels are skipped, so freeing twice is harmless and pixelsHeld_ stays right.
  if (pixels.whole == nullptr) return;
  size_t bytes = std::min(bytes_, bytesOf(*pixels.whole));
  bytes_ -= bytes;
  bytesFreed_ += bytes;
  SDL_FreeSurface(pixels.kept);
  SDL_FreeSurface(pixels.whole);
  pixels = Pixels{};
  --pixelsHeld_;
}

// Returns the twin's path, or an empty string when the plain picture is to be used.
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
  // For a 100x60 picture, a twin of 200x121 has ratio 2 and is one pixel off 120, so it passes;
  // 200x122 does not. The negated test also refuses a twin of the same size.
  if (!(ratio > 1) || std::fabs(static_cast<float>(h) - size.height * ratio) > 1) {
    unusableTwins_.insert(twin);
    log("hd picture \"%s\" is %dx%d, not an enlargement of %gx%g; drawing \"%s\" as it is", twin.c_str(), w, h,
        static_cast<double>(size.width), static_cast<double>(size.height), name.c_str());
    return {};
  }
  return twin;
}

// Makes sure that the upload has the measurements of a file fit for this density, without making a
// texture. Once the twin is in use, the plain file is not returned to.
const PictureStore::Loaded& PictureStore::provide(Upload& upload, Texture& picture, float density) {
  const std::string& name = picture.name();
  const std::string& path = picture.path();
  Size size = picture.size();
  if (upload.serves(density)) return upload.picture;
  upload.lastAsked = frame_;
  if (density > kHdDensity && !upload.twinLookedFor) {
    // Set before the search, so a missing or unusable twin is looked for once per upload.
    upload.twinLookedFor = true;
    std::string twin = usableTwin(name, path, size);
    Pixels finePixels;
    Loaded fine = twin.empty() ? Loaded{}
                               : read(std::string(kHdFolder) + "/" + name, twin, "the picture as it is", true, finePixels);
    if (fine.readable) {
      // A draw already queued with the small texture is flushed by SDL first.
      if (onChange) onChange(picture);
      // The twin was read into separate pixels, so clearing the upload here does not lose them.
      release(upload);
      upload.picture = fine;
      upload.pixels = finePixels;
      upload.file = twin;
      upload.loaded = upload.hd = true;
      return upload.picture;
    }
  }
  if (!upload.loaded) {
    // Set even if the read fails, so a broken picture stays a placeholder without another attempt.
    upload.loaded = true;
    upload.picture = read(name, path, "a placeholder", true, upload.pixels);
    upload.file = path;
  }
  return upload.picture;
}

// Gives measurements without making a texture. Pixels read for it are freed by endFrame unless
// something uses them first.
PictureStore::Loaded PictureStore::infoFor(Texture& picture, float density) {
  if (picture.isPlaceholder()) return {};
  return provide(uploaded_[&picture], picture, density);
}

PictureStore::Upload& PictureStore::held(Texture& picture, float density) {
  Upload& upload = uploaded_[&picture];
  provide(upload, picture, density);
  // provide returns early when the upload already serves, without noting the frame, so it is noted
  // here.
  upload.lastAsked = frame_;
  if (upload.picture.readable && upload.picture.texture == nullptr) {
    // Its pixels were just read, or the texture was let go while only its
    // copies were drawn and the same file is read again.
    if (upload.pixels.kept == nullptr) upload.picture.readable = readAgain(picture, upload);
    if (upload.picture.readable) {
      upload.picture.texture = makeTexture(upload.pixels, picture.name(), upload.file, &upload.picture.page);
    }
  }
  picture.backendData = upload.picture.texture;
  return upload;
}

// Only the pixels are renewed; the size and content from the first read stay, as the file is the
// same.
bool PictureStore::readAgain(Texture& picture, Upload& upload) {
  return read(picture.name(), upload.file, "a placeholder", true, upload.pixels).readable;
}

PictureStore::Loaded PictureStore::pictureFor(Texture& picture, float density) {
  if (picture.isPlaceholder()) return {};
  Upload& upload = held(picture, density);
  // Marks the texture as in use for a while, so that copied does not let it go in the meantime.
  upload.drawnUntil = frame_ + kLetGoAfterFrames;
  return upload.picture;
}

// The surface still belongs to the store and lasts until copied, endFrame or the making of a
// texture frees it, so it must be copied within the frame.
SDL_Surface* PictureStore::pixelsFor(Texture& picture, float density) {
  if (picture.isPlaceholder()) return nullptr;
  Upload& upload = uploaded_[&picture];
  provide(upload, picture, density);
  upload.lastAsked = frame_;
  // A texture cannot be read back: the file is read again.
  if (upload.picture.readable && upload.pixels.kept == nullptr) readAgain(picture, upload);
  return upload.pixels.kept;
}

void PictureStore::copied(Texture& picture) {
  auto it = uploaded_.find(&picture);
  if (it == uploaded_.end()) return;
  freePixels(it->second.pixels);
  // The texture goes too unless it was itself drawn recently; from then on only the copy is
  // needed.
  if (it->second.drawnUntil <= frame_) letGo(picture, it->second);
}

// Frees the memory but keeps the file and measurements, so infoFor can still answer and held can
// read the same file again.
void PictureStore::letGo(Texture& picture, Upload& upload) {
  freePixels(upload.pixels);
  dropTexture(upload.picture);
  destroy(upload.whole);
  upload.whole = nullptr;
  picture.backendData = nullptr;
}

void PictureStore::endFrame() {
  ++frame_;
  // Pixels read and neither copied nor made a texture: a picture drawn
  // from a copy it already had, or nothing at all.
  if (pixelsHeld_ > 0) {
    for (auto& [picture, upload] : uploaded_) freePixels(upload.pixels);
  }
  // The sweep runs once per span, so an unused picture goes between one and two spans after its
  // last use. With a span of 60, one last asked for in frame 30 stays at 60 and goes at 120.
  if (frame_ % kLetGoAfterFrames != 0) return;
  for (auto& [picture, upload] : uploaded_) {
    if (upload.lastAsked + kLetGoAfterFrames < frame_) letGo(*picture, upload);
  }
}

SDL_Texture* PictureStore::wholeTextureFor(Texture& picture, float density) {
  Loaded loaded = pictureFor(picture, density);
  if (!loaded.cut()) return loaded.texture;
  Upload& upload = uploaded_[&picture];
  // A cut picture gets a second, uncut texture from the same file, made on first request and kept
  // until the upload is let go or released.
  if (upload.whole == nullptr) upload.whole = load(picture.name(), upload.file, "a placeholder", false).texture;
  return upload.whole;
}

PictureStore::PixelBounds PictureStore::shownPixels(const SDL_Surface& pixels) {
  PixelBounds b;
  int minX = pixels.w, minY = pixels.h, maxX = -1, maxY = -1;
  b.opaque = true;
  for (int y = 0; y < pixels.h; ++y) {
    // Rows are found by the pitch, which may be larger than the width in bytes.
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
  // Both ends are included, hence the +1: columns 3 to 7 are 5 wide. With no visible pixel maxX is
  // still -1 and the rectangle stays empty.
  if (maxX >= 0) b.rect = SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
  return b;
}

}  // namespace engine::sdl
