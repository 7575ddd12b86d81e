/*
 * Hands out one shared Texture per picture name and keeps it until a sweep finds it unused or the
 * cache is cleared. Only the size is read here, from the first 24 bytes of the PNG; no pixels are
 * decoded. A file that cannot be read still gets an entry, so it is not tried again while that
 * entry lives. Both ways of dropping textures call onDrop first, while the object still exists.
 */
#include "engine/texture_cache.h"

#include <cstdio>

#include "engine/log.h"

namespace engine {
bool readPngSize(const std::string& path, int& width, int& height) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  // Enough for the 8-byte signature, the length and name of the IHDR chunk, then the width at byte
  // 16 and the height at byte 20.
  unsigned char head[24];
  size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (got != sizeof head) return false;
  for (int i = 0; i < 8; ++i) {
    if (head[i] != kSignature[i]) return false;
  }
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
  // PNG stores numbers with the high byte first: 00 00 04 00 is 1024.
  auto be32 = [&](int at) {
    return (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
           (static_cast<uint32_t>(head[at + 2]) << 8) | static_cast<uint32_t>(head[at + 3]);
  };
  uint32_t w = be32(16), h = be32(20);
  // The upper limit also keeps the casts to int in range. Until this test has passed, width and
  // height are left as the caller had them.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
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
  auto t = std::make_unique<Texture>();
  t->name_ = name;
  t->path_ = pathFor(name);
  int w = 0, h = 0;
  if (readPngSize(t->path_, w, h)) {
    t->size_ = Size(static_cast<float>(w), static_cast<float>(h));
  } else {
    // A missing picture never stops the game: it shows as a plain square.
    t->placeholder_ = true;
    t->size_ = Size(kPlaceholderSize, kPlaceholderSize);
    // The name stays in this set when the texture is swept, so loading it again logs nothing until
    // clear.
    if (missingLogged_.insert(name).second) {
      log("missing picture \"%s\" (looked in %s); drawing a placeholder", name.c_str(), t->path_.c_str());
    }
  }
  Texture* raw = t.get();
  textures_.emplace(name, std::move(t));
  return raw;
}

// A texture that nobody has retained yet counts as unused, so a pointer from addImage does not
// survive this call unless it was retained first.
void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second->users() <= 0) {
      if (onDrop) onDrop(*it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::clear() {
  for (auto& [name, t] : textures_) {
    if (onDrop) onDrop(*t);
  }
  textures_.clear();
  missingLogged_.clear();
}

}  // namespace engine
