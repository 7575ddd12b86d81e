#pragma once
// Pictures by file name. Sizes are read from the PNG files; a missing or
// unreadable picture is logged once by name and replaced by a placeholder.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/math.h"

namespace engine {

// What a picture file is, as its header and its end tell without decoding.
enum class PngFile {
  Missing,   // no file to open
  NotPng,    // no PNG header, or a size no picture has
  CutShort,  // a PNG header, but the file stops before the image's end
  Whole,
};

class Texture {
 public:
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  Size size() const { return size_; }
  bool isPlaceholder() const { return placeholder_; }
  int users() const { return users_; }
  // Backend data (e.g. the SDL texture), created by the backend on first draw.
  void* backendData = nullptr;

  void retain() { ++users_; }
  void release() { --users_; }

 private:
  friend class TextureCache;
  std::string name_, path_;
  Size size_;
  bool placeholder_ = false;
  int users_ = 0;
};

class TextureCache {
 public:
  static constexpr float kPlaceholderSize = 64;

  void setAssetDir(const std::string& dir);
  const std::string& assetDir() const { return assetDir_; }
  // Full path of an asset file name.
  std::string pathFor(const std::string& name) const;

  // Cached load by name; never null.
  Texture* addImage(const std::string& name);
  Texture* find(const std::string& name) const;
  // Drops every picture that no node uses.
  void removeUnusedTextures();
  // Called before a texture is dropped, so the backend frees its data.
  std::function<void(Texture&)> onDrop;
  void clear();
  size_t size() const { return textures_.size(); }

 private:
  static void logUnusable(const std::string& name, const std::string& path, PngFile file);

  std::string assetDir_ = "assets";
  std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
  // Pictures let go, kept as records only (no backend data, no users): the
  // play area lets unused pictures go every second and its animations bring
  // them straight back, so each comes back without being made anew.
  std::unordered_map<std::string, std::unique_ptr<Texture>> retired_;
  // Held here, not in a static of its own: the cache is cleared while the
  // director is destroyed at exit, after such a static may be gone.
  std::set<std::string> missingLogged_;
};

// The file's state; width and height are set only when it is Whole.
PngFile inspectPng(const std::string& path, int& width, int& height);

// Reads the pixel size of a PNG file; false if it is not a whole, readable PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace engine
