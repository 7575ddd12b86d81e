#pragma once
// Helpers of the asset tests: where the built folder is, reading files.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace fryvale::asset_tests {

inline std::string assetPath(const std::string& name) { return std::string(FRYVALE_ASSET_DIR) + "/" + name; }

inline std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
inline uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
inline uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}

// Pixel size from a PNG's header; false if the file is missing or not a PNG.
inline bool pngSize(const std::string& path, int& w, int& h) {
  auto bytes = readFile(path);
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 24 || !std::equal(sig, sig + 8, bytes.begin())) return false;
  w = int(be32(bytes, 16));
  h = int(be32(bytes, 20));
  return true;
}

}  // namespace fryvale::asset_tests
