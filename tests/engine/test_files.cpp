/*
 * Builds small but valid picture files byte by byte, so the tests need no image library and no
 * stored pictures. Pixel rows are wrapped as a zlib stream, that stream and the header become
 * length-prefixed, checksummed chunks, and the finished bytes go to disk through the same binary
 * writer that serves plain text.
 */
#include "test_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/log.h"

namespace engine_test {
namespace {

uint32_t crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // The subtraction turns the lowest bit into a mask, 0 or all ones, so the polynomial is
    // applied exactly when a 1 is shifted out.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

void putBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void putChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the checksum below covers the four type letters as
  // well; readers reject a chunk that mixes these up.
  putBigEndian(out, static_cast<uint32_t>(data.size()));
  std::string typed = std::string(type, 4) + data;
  out += typed;
  putBigEndian(out, crc32(typed));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::string zlibStored(const std::string& raw) {
  std::string out("\x78\x01", 2);
  size_t pos = 0;
  // The body runs at least once, so empty input still yields the final block a deflate stream must
  // have. A block's length field has 16 bits, hence the limit of 65535.
  do {
    size_t len = std::min<size_t>(raw.size() - pos, 65535);
    bool last = pos + len == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<char>(len & 0xFF));
    out.push_back(static_cast<char>(len >> 8));
    // A stored block repeats its length with all bits inverted, low byte first, as a check for the
    // reader.
    out.push_back(static_cast<char>(~len & 0xFF));
    out.push_back(static_cast<char>((~len >> 8) & 0xFF));
    out.append(raw, pos, len);
    pos += len;
  } while (pos < raw.size());
  // Adler-32 over the uncompressed bytes, not the blocks; it closes the stream in big-endian
  // order.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  putBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

void writePng(const std::string& path, int width, int height) {
  std::string header;
  putBigEndian(header, static_cast<uint32_t>(width));
  putBigEndian(header, static_cast<uint32_t>(height));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlace
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows.push_back('\0');  // filter: none
    rows.append(static_cast<size_t>(width), '\x80');
  }
  std::string png("\x89PNG\r\n\x1a\n", 8);
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", zlibStored(rows));
  putChunk(png, "IEND", "");
  writeText(path, png);
}

void writeText(const std::string& path, const std::string& text) {
  // Binary mode matters for pictures: text mode on Windows would turn each newline byte into two.
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace engine_test
