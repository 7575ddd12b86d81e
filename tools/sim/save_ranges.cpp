/*
 * Judges stored entries against a fixed table of types and inclusive ranges. checkSavedValue looks
 * the key up through findKeyRange, which tries the exact names in kKeys and then the prefixes in
 * kLevelFamilies, and words the first mismatch it meets: unknown key, wrong type, then value out
 * of range. The tables are constexpr and the lookups keep no state, so calls may come in any
 * order.
 */
#include "tools/sim/save_ranges.h"

#include <charconv>
#include <limits>

namespace fryvale::sim {
namespace {

using Type = engine::SaveStore::Type;
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int kLevels = 1000;

struct NamedRange {
  std::string_view key;
  KeyRange range;
};

constexpr KeyRange kBool{Type::Bool, 0, 1};
constexpr KeyRange kLevelOf3{Type::Int, 1, 3};

constexpr NamedRange kKeys[] = {
    {"isRunMoreThanOnce", kBool},
    {"globleCoin", {Type::Int, 0, kIntMax}},
    {"currentLevel", {Type::Int, 0, kLevels - 1}},
    {"globleSoda", kLevelOf3},
    {"globleSodaMachine", kLevelOf3},
    {"globleChips", kLevelOf3},
    {"globleChipsMachine", kLevelOf3},
    {"globleChipsUpgrade", kLevelOf3},
    {"globleFlagChips", kBool},
    {"globleBurger", {Type::Int, 1, 1}},
    {"globleBurgerUpgrade", kLevelOf3},
    {"globleBurgerLock", kLevelOf3},
    {"globleHotdog", {Type::Int, 1, 1}},
    {"globleHotdogUpgrade", kLevelOf3},
    {"globleHotdogLock", {Type::Int, 0, 3}},
    {"globleCupcake", kLevelOf3},
    {"globleRemainCupcake", {Type::Int, 0, 11}},
    {"globleFlagCupcake", kBool},
    {"globleBeef", kLevelOf3},
    {"globleTomatoo", kLevelOf3},
    {"globleFlagTomatoo", kBool},
    {"globleCabage", kLevelOf3},
    {"globleFlagCabage", kBool},
    {"globleSausage", kLevelOf3},
    {"globleBurgerPan", kLevelOf3},
    {"globleHotdogPan", kLevelOf3},
    {"globleWarmer", kLevelOf3},
    {"globleSos", kLevelOf3},
    {"globleFlagSos", kBool},
    {"globleBurgerBurn", {Type::Int, 1, 4}},
    {"globleHotdogBurn", {Type::Int, 0, 4}},
    {"globleWarmerBurn", {Type::Int, 0, 4}},
    {"globleFlagFryMachine", kBool},
    {"globleFlagTogal", kBool},
    // Written once by the first run and read by nothing: any value.
    {"time_from_background", {Type::Int, kIntMin, kIntMax}},
};

constexpr NamedRange kLevelFamilies[] = {
    {"globleStar_", {Type::Int, 0, 3}},
    {"globleLevelScore_", {Type::Int, 0, kIntMax}},
};

// A level number as the families write it: plain decimal, no sign, no
// leading zero, 0..999.
bool isLevelNumber(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  int level = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
  // from_chars stops at the first character it cannot use, so the end test is what refuses "12x";
  // "1000" parses whole and fails the kLevels bound.
  return ec == std::errc() && end == text.data() + text.size() && level >= 0 && level < kLevels;
}

}  // namespace

// Writes out only when it returns true, so a caller must not read it after false.
bool findKeyRange(std::string_view key, KeyRange& out) {
  for (const NamedRange& k : kKeys) {
    if (k.key == key) {
      out = k.range;
      return true;
    }
  }
  for (const NamedRange& f : kLevelFamilies) {
    // "globleStar_12" splits into the prefix and "12". The second substr runs only once the prefix
    // has matched, so its start is never past the end of the key, which would throw.
    if (key.substr(0, f.key.size()) == f.key && isLevelNumber(key.substr(f.key.size()))) {
      out = f.range;
      return true;
    }
  }
  return false;
}

std::string checkSavedValue(const engine::SaveStore::Entry& entry) {
  KeyRange range;
  if (!findKeyRange(entry.key, range)) return "key " + entry.key + " is not one of the game's save keys";
  const bool isBool = entry.type == Type::Bool;
  // Type comes before range, because lo and hi only mean something for a value of the table's
  // type.
  if (entry.type != range.type) {
    return "key " + entry.key + " is saved as " + (isBool ? "a boolean" : "an integer") + ", not as " +
           (isBool ? "an integer" : "a boolean");
  }
  if (entry.value < range.lo || entry.value > range.hi) {
    // An upper bound of kIntMax is left blank in the message: a globleCoin of -5 is reported as
    // outside "0..".
    std::string hi = range.hi == kIntMax ? "" : std::to_string(range.hi);
    return "key " + entry.key + " is " + std::to_string(entry.value) + ", outside " + std::to_string(range.lo) +
           ".." + hi;
  }
  return "";
}

}  // namespace fryvale::sim
