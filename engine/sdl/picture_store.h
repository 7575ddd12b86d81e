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
//
// At load a picture is cut down to its pixels that are not fully
// transparent (the engine still sees the whole picture: sizes, anchors and
// touches are unchanged; the drawing narrows each quad to what is left), and
// a picture with no transparent pixel at all is noted as opaque, so that it
// can be drawn without blending. A picture's pixels, once read, become a
// texture only when a draw needs one: a copy at the drawn size is made
// straight from them, and they go once it is made (or at the end of the
// frame), so a screen's first frame never holds all its pictures at once. A
// texture not asked for over a few frames (its picture drawn only from its
// copies) is let go, and the file read again when a draw needs it.
//
// Given an atlas (an accelerated renderer), the cut pictures go on its
// pages; the whole pictures that fans need keep textures of their own.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/draw_list.h"
#include "engine/math.h"
#include "engine/sdl/texture_atlas.h"

namespace engine {
class Texture;
class TextureCache;
}  // namespace engine

namespace engine::sdl {

class PictureStore {
 public:
  static constexpr float kHdDensity = 1.1f;
  static constexpr const char* kHdFolder = "hd";
  // Pictures are held in the frame's channel order, alpha on top.
  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
  static constexpr int kBytesPerPixel = 4;
  static constexpr int kAlphaShift = 24;
  static constexpr Uint32 kOpaqueAlpha = 0xff;

  PictureStore(SDL_Renderer* renderer, TextureCache& cache);
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // Pictures loaded from now on go on the atlas's pages (it outlives the store).
  void useAtlas(TextureAtlas* atlas) { atlas_ = atlas; }

  // A loaded picture: its texture (null until a draw needs one, and once
  // let go), its size in pixels, what part of the whole picture that holds
  // (fractions, v down) and whether every pixel of it is opaque.
  struct Loaded {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    DrawPart content;
    bool opaque = false;
    bool readable = false;
    AtlasPlace page;  // onPage: where on texture, a page of the atlas, it lies
    bool cut() const { return !(content == DrawPart{}); }
  };

  // Unreadable for a placeholder or a file SDL_image cannot read (logged
  // once). density: output pixels per point where the picture is drawn.
  // What is known of the picture, reading it the first time; it may have
  // no texture (see endFrame).
  Loaded infoFor(Texture& picture, float density = 1);
  // The picture with its texture, read again if it was let go.
  Loaded pictureFor(Texture& picture, float density = 1);
  SDL_Texture* textureFor(Texture& picture, float density = 1) { return pictureFor(picture, density).texture; }
  // The picture's pixels (cut, in kFormat) to make a copy from, read again
  // if they went; null if unreadable. Once the copy is made, copied lets
  // them go, and the texture too unless it was drawn itself lately.
  SDL_Surface* pixelsFor(Texture& picture, float density = 1);
  void copied(Texture& picture);
  // Called once a frame: pixels read this frame go, and textures not asked
  // for a while are let go (a picture drawn only from its copies at the
  // drawn size needs none).
  void endFrame();
  static constexpr uint64_t kLetGoAfterFrames = 10;
  // The picture whole, not cut (a pie's fan maps the whole picture); loaded
  // on first use.
  SDL_Texture* wholeTextureFor(Texture& picture, float density = 1);

  // Called when a picture's pixels are replaced (its hd twin) or it is
  // dropped: what was made from them is stale.
  std::function<void(const Texture&)> onChange;
  // Bytes of pixels held by the textures of their own (not the atlas's
  // pages) and read pixels, and freed so far.
  size_t bytes() const { return bytes_; }
  size_t bytesFreed() const { return bytesFreed_; }

  int uploads() const { return uploads_; }

  // Where the hd twin of the picture at path would be.
  static std::string twinPathOf(const std::string& path);

 private:
  // Pixels read from a file: the whole picture, and the part kept of it.
  struct Pixels {
    SDL_Surface* whole = nullptr;
    SDL_Surface* kept = nullptr;
  };
  struct Upload {
    Loaded picture;                  // null texture: unreadable
    Pixels pixels;                   // read and not yet a texture or a copy
    SDL_Texture* whole = nullptr;    // the uncut picture, when a fan needed it
    std::string file;                // the file picture came from
    bool loaded = false;             // a load was tried
    bool hd = false;
    bool twinLookedFor = false;
    uint64_t lastAsked = 0;
    uint64_t drawnUntil = 0;  // kept for drawing itself until that frame
    // Nothing better is to be had for a draw at density.
    bool serves(float density) const {
      return loaded && (!picture.readable || density <= kHdDensity || hd || twinLookedFor);
    }
  };

  // instead: what is drawn when the file cannot be read, for the log.
  // cut: down to the pixels that show. into takes the pixels read.
  Loaded read(const std::string& name, const std::string& path, const char* instead, bool cut, Pixels& into);
  // The texture of pixels, which go; null (logged) if SDL makes none.
  // Given page, on the atlas if there is one, and page says where.
  SDL_Texture* makeTexture(Pixels& pixels, const std::string& name, const std::string& path,
                           AtlasPlace* page = nullptr);
  // read, then made a texture.
  Loaded load(const std::string& name, const std::string& path, const char* instead, bool cut = true);
  bool readAgain(Texture& picture, Upload& upload);
  void freePixels(Pixels& pixels);
  static size_t bytesOf(const SDL_Surface& pixels);
  // Brings an upload to what a draw at density needs.
  const Loaded& provide(Upload& upload, Texture& picture, float density);
  // The upload with its texture, read again if it was let go.
  Upload& held(Texture& picture, float density);
  void letGo(Texture& picture, Upload& upload);
  void destroy(SDL_Texture* texture);
  // Destroys the picture's texture, or gives its place back to the atlas.
  void dropTexture(Loaded& picture);
  void release(Upload& upload);
  // The twin's path if it is there and fit to stand in for a picture of
  // that size, else empty.
  std::string usableTwin(const std::string& name, const std::string& path, Size size);
  void forget(Texture& picture);
  // The smallest rectangle holding every pixel that is not fully
  // transparent (empty when none is) and whether all of them are opaque.
  struct PixelBounds {
    SDL_Rect rect{0, 0, 0, 0};
    bool opaque = false;
    bool empty() const { return rect.w <= 0 || rect.h <= 0; }
  };
  static PixelBounds shownPixels(const SDL_Surface& pixels);

  SDL_Renderer* renderer_;
  TextureCache& cache_;
  TextureAtlas* atlas_ = nullptr;
  std::unordered_map<Texture*, Upload> uploaded_;
  std::set<std::string> unreadable_;
  std::set<std::string> unusableTwins_;  // logged once, never looked at again
  int uploads_ = 0;
  size_t bytes_ = 0, bytesFreed_ = 0;
  int pixelsHeld_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
