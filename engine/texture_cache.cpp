#include "engine/texture_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "engine/log.h"

namespace engine {
namespace {

constexpr uint32_t kLargestSide = 16384;
// The last chunk of every PNG, empty: its length 0, its type, its CRC.
constexpr unsigned char kEndChunk[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
// Some tools leave a few bytes after it; a cut file has none of it.
constexpr long kEndSearched = 256;

bool endsWithTheEndChunk(FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(f);
  const long from = size > kEndSearched ? size - kEndSearched : 0;
  if (size < 0 || std::fseek(f, from, SEEK_SET) != 0) return false;
  unsigned char tail[kEndSearched];
  const size_t got = std::fread(tail, 1, sizeof tail, f);
  const unsigned char* end = tail + got;
  const unsigned char* start = tail;
  return std::search(start, end, std::begin(kEndChunk), std::end(kEndChunk)) != end;
}

}  // namespace

PngFile inspectPng(const std::string& path, int& width, int& height) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return PngFile::Missing;
  unsigned char head[24];
  size_t got = std::fread(head, 1, sizeof head, f);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  bool png = got == sizeof head && std::equal(std::begin(kSignature), std::end(kSignature), head) &&
             head[12] == 'I' && head[13] == 'H' && head[14] == 'D' && head[15] == 'R';
  auto be32 = [&](int at) {
    return (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
           (static_cast<uint32_t>(head[at + 2]) << 8) | static_cast<uint32_t>(head[at + 3]);
  };
  uint32_t w = png ? be32(16) : 0, h = png ? be32(20) : 0;
  png = png && w != 0 && h != 0 && w <= kLargestSide && h <= kLargestSide;
  const bool whole = png && endsWithTheEndChunk(f);
  std::fclose(f);
  if (!png) return PngFile::NotPng;
  if (!whole) return PngFile::CutShort;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return PngFile::Whole;
}

bool readPngSize(const std::string& path, int& width, int& height) {
  return inspectPng(path, width, height) == PngFile::Whole;
}

void TextureCache::logUnusable(const std::string& name, const std::string& path, PngFile file) {
  if (file == PngFile::Missing) {
    log("missing picture \"%s\" (looked in %s); drawing a placeholder", name.c_str(), path.c_str());
  } else {
    log("picture \"%s\" is unreadable (%s %s); drawing a placeholder", name.c_str(), path.c_str(),
        file == PngFile::CutShort ? "is cut short" : "is not a PNG");
  }
}

std::string TextureCache::pathFor(const std::string& name) const {
  // An absolute path is used as it is; with the default folder, "a.png" becomes "assets/a.png".
  if (!name.empty() && name[0] == '/') return name;
  return assetDir_.empty() ? name : assetDir_ + "/" + name;
}

Texture* TextureCache::find(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.get();
}

Texture* TextureCache::addImage(const std::string& name) {
  if (Texture* t = find(name)) return t;
  // A picture let go before comes back as it was: its record moves over
  // whole, with no allocation and no new look at its file.
  if (auto retired = retired_.extract(name)) {
    Texture* raw = retired.mapped().get();
    textures_.insert(std::move(retired));
    return raw;
  }
  auto t = std::make_unique<Texture>();
  t->name_ = name;
  t->path_ = pathFor(name);
  int w = 0, h = 0;
  const PngFile file = inspectPng(t->path_, w, h);
  if (file == PngFile::Whole) {
    t->size_ = Size(static_cast<float>(w), static_cast<float>(h));
  } else {
    // A missing or unreadable picture never stops the game: it shows as a
    // plain square, and no backend tries to decode it.
    t->placeholder_ = true;
    t->size_ = Size(kPlaceholderSize, kPlaceholderSize);
    if (missingLogged_.insert(name).second) logUnusable(name, t->path_, file);
  }
  Texture* raw = t.get();
  textures_.emplace(name, std::move(t));
  return raw;
}

void TextureCache::setAssetDir(const std::string& dir) {
  if (dir == assetDir_) return;
  assetDir_ = dir;
  retired_.clear();  // their paths name the old folder
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    auto next = std::next(it);
    Texture& t = *it->second;
    if (t.users() <= 0) {
      if (onDrop) onDrop(t);
      auto node = textures_.extract(it);
      // A placeholder is looked for again next time, in case its file has
      // come since; a whole picture's record waits, as a fresh one would be.
      if (!t.placeholder_) {
        t.backendData = nullptr;
        t.users_ = 0;
        retired_.insert(std::move(node));
      }
    }
    it = next;
  }
}

void TextureCache::clear() {
  for (auto& [name, t] : textures_) {
    if (onDrop) onDrop(*t);
  }
  textures_.clear();
  retired_.clear();
  missingLogged_.clear();
}

}  // namespace engine
