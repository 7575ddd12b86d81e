#include "engine/store/header_repair.h"

#include <cstdint>
#include <cstring>

#include "engine/store/save_layout.h"

namespace engine {
namespace {

// Where SQLite keeps each field in the first 100 bytes of the file.
constexpr size_t kMagicAt = 0;
constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its terminating zero
constexpr size_t kPageSizeAt = 16;
constexpr size_t kWriteVersionAt = 18;
constexpr size_t kReadVersionAt = 19;
constexpr size_t kReservedBytesAt = 20;
constexpr size_t kPayloadFractionsAt = 21;
constexpr unsigned char kPayloadFractions[] = {64, 32, 32};
constexpr size_t kPageCountAt = 28;
constexpr size_t kSchemaFormatAt = 44;
constexpr uint32_t kNewestSchemaFormat = 4;
constexpr size_t kTextEncodingAt = 56;
constexpr uint32_t kUtf8 = 1;
constexpr size_t kUserVersionAt = 60;
constexpr size_t kApplicationIdAt = 68;
// The rollback journal's marks: an in-memory copy keeps no write-ahead log.
constexpr unsigned char kNoLog = 1;

constexpr size_t kSmallestPage = 512;
constexpr size_t kLargestPage = 65536;
// The size field holds 1 for the largest page, which 16 bits cannot.
constexpr uint32_t kLargestPageMark = 1;

uint32_t readBigEndian(const std::string& bytes, size_t at, size_t width) {
  uint32_t v = 0;
  for (size_t k = 0; k < width; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

void writeBigEndian(std::string& bytes, size_t at, size_t width, uint32_t v) {
  for (size_t k = width; k-- > 0;) {
    bytes[at + k] = static_cast<char>(v & 0xff);
    v >>= 8;
  }
}

// One damaged byte turns a field into this; anything further off is a
// different value, not ours damaged.
bool atMostOneByteOff(uint32_t a, uint32_t b) {
  int differing = 0;
  for (int k = 0; k < 4; ++k) differing += ((a >> (8 * k)) & 0xff) != ((b >> (8 * k)) & 0xff) ? 1 : 0;
  return differing <= 1;
}

void restoreIfDamaged(std::string& bytes, size_t at, uint32_t ours) {
  if (atMostOneByteOff(readBigEndian(bytes, at, 4), ours)) writeBigEndian(bytes, at, 4, ours);
}

}  // namespace

std::vector<size_t> pageSizesToTry(const std::string& bytes) {
  std::vector<size_t> sizes;
  if (bytes.size() > kPageSizeAt + 1) {
    size_t given = readBigEndian(bytes, kPageSizeAt, 2);
    if (given == kLargestPageMark) given = kLargestPage;
    if (given >= kSmallestPage && given <= kLargestPage && (given & (given - 1)) == 0) sizes.push_back(given);
  }
  for (size_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
    if (sizes.empty() || sizes.front() != size) sizes.push_back(size);
  }
  return sizes;
}

std::string withRepairedHeader(std::string bytes, size_t pageSize, const SaveIdentity& identity) {
  size_t pages = (bytes.size() + pageSize - 1) / pageSize;
  bytes.resize(pages * pageSize, '\0');
  std::memcpy(&bytes[kMagicAt], kMagic, sizeof kMagic);
  writeBigEndian(bytes, kPageSizeAt, 2, pageSize == kLargestPage ? kLargestPageMark : static_cast<uint32_t>(pageSize));
  bytes[kWriteVersionAt] = bytes[kReadVersionAt] = static_cast<char>(kNoLog);
  bytes[kReservedBytesAt] = 0;
  std::memcpy(&bytes[kPayloadFractionsAt], kPayloadFractions, sizeof kPayloadFractions);
  // A count larger than the file makes SQLite refuse every read, a smaller
  // one hides the pages past it: the file's own length is what there is.
  writeBigEndian(bytes, kPageCountAt, 4, static_cast<uint32_t>(pages));
  uint32_t schemaFormat = readBigEndian(bytes, kSchemaFormatAt, 4);
  if (schemaFormat < 1 || schemaFormat > kNewestSchemaFormat) writeBigEndian(bytes, kSchemaFormatAt, 4, kNewestSchemaFormat);
  writeBigEndian(bytes, kTextEncodingAt, 4, kUtf8);
  restoreIfDamaged(bytes, kUserVersionAt, static_cast<uint32_t>(save_layout::kLayoutVersion));
  restoreIfDamaged(bytes, kApplicationIdAt, static_cast<uint32_t>(identity.applicationId));
  return bytes;
}

}  // namespace engine
