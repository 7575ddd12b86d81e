/*
 * Names the stored values and gives the defaults that a first run writes. The table and the level
 * count feed both writeFirstRunDefaults and allKeys, so a key added to the table reaches both,
 * while a constant on its own reaches neither. Changing a spelling makes the game look for a
 * different row, and the value saved under the old one is no longer found.
 */
#pragma once
// Every save-store key, spelled exactly as stored (the historical spellings
// "globle", "Tomatoo", "Cabage", "Sos" and "Togal" are part of every save).
#include <string>
#include <vector>

namespace fryvale::keys {

// The marker is not in kFurtherDefaults: the first run writes it after everything else, and
// allKeys adds it by hand, as it does the coins.
inline constexpr const char* isRunMoreThanOnce = "isRunMoreThanOnce";
inline constexpr const char* globleCoin = "globleCoin";
// Per-level families, formatted with the 0-based level number.
inline constexpr const char* globleStarFormat = "globleStar_%d";
// The number is not padded, so as text globleLevelScore_10 sorts before globleLevelScore_2.
inline constexpr const char* globleLevelScoreFormat = "globleLevelScore_%d";
inline constexpr const char* currentLevel = "currentLevel";
inline constexpr const char* globleSoda = "globleSoda";
inline constexpr const char* globleSodaMachine = "globleSodaMachine";
inline constexpr const char* globleChips = "globleChips";
inline constexpr const char* globleChipsMachine = "globleChipsMachine";
inline constexpr const char* globleChipsUpgrade = "globleChipsUpgrade";
// The globleFlag keys are the booleans of the table, and they start false; the other keys in it
// are integers.
inline constexpr const char* globleFlagChips = "globleFlagChips";
inline constexpr const char* globleBurger = "globleBurger";
inline constexpr const char* globleBurgerUpgrade = "globleBurgerUpgrade";
inline constexpr const char* globleBurgerLock = "globleBurgerLock";
inline constexpr const char* globleHotdog = "globleHotdog";
inline constexpr const char* globleHotdogUpgrade = "globleHotdogUpgrade";
// Starts at 0, unlike globleBurgerLock, which starts at 1.
inline constexpr const char* globleHotdogLock = "globleHotdogLock";
inline constexpr const char* globleCupcake = "globleCupcake";
// Starts at 11, the one default in the table that is neither 0 nor 1.
inline constexpr const char* globleRemainCupcake = "globleRemainCupcake";
inline constexpr const char* globleFlagCupcake = "globleFlagCupcake";
inline constexpr const char* globleBeef = "globleBeef";
inline constexpr const char* globleTomatoo = "globleTomatoo";
inline constexpr const char* globleFlagTomatoo = "globleFlagTomatoo";
inline constexpr const char* globleCabage = "globleCabage";
inline constexpr const char* globleFlagCabage = "globleFlagCabage";
inline constexpr const char* globleSausage = "globleSausage";
inline constexpr const char* globleBurgerPan = "globleBurgerPan";
inline constexpr const char* globleHotdogPan = "globleHotdogPan";
inline constexpr const char* globleWarmer = "globleWarmer";
inline constexpr const char* globleSos = "globleSos";
inline constexpr const char* globleFlagSos = "globleFlagSos";
inline constexpr const char* globleBurgerBurn = "globleBurgerBurn";
inline constexpr const char* globleHotdogBurn = "globleHotdogBurn";
inline constexpr const char* globleWarmerBurn = "globleWarmerBurn";
inline constexpr const char* globleFlagFryMachine = "globleFlagFryMachine";
inline constexpr const char* globleFlagTogal = "globleFlagTogal";
// An integer like the counts above, starting at 0.
inline constexpr const char* time_from_background = "time_from_background";

// "globleStar_%d" / "globleLevelScore_%d" for a 0-based level.
std::string starKey(int level);
// The level is not checked: 7 gives globleLevelScore_7, but a level outside 0 to 999 gives a key
// that allKeys does not list.
std::string levelScoreKey(int level);

// The keys after the per-level families, in the order the first run writes
// them, with their first-run defaults.
struct KeyDefault {
  const char* key;
  // Chooses between setBool and setInt when the default is written.
  bool isBool;
  int value;
};
// The order here is the order of the writes, each flushed, so a run cut short leaves the later
// rows unwritten.
inline constexpr KeyDefault kFurtherDefaults[] = {
    {currentLevel, false, 0},        {globleSoda, false, 1},          {globleSodaMachine, false, 1},
    {globleChips, false, 1},         {globleChipsMachine, false, 1},  {globleChipsUpgrade, false, 1},
    {globleFlagChips, true, 0},      {globleBurger, false, 1},        {globleBurgerUpgrade, false, 1},
    {globleBurgerLock, false, 1},    {globleHotdog, false, 1},        {globleHotdogUpgrade, false, 1},
    {globleHotdogLock, false, 0},    {globleCupcake, false, 1},       {globleRemainCupcake, false, 11},
    {globleFlagCupcake, true, 0},    {globleBeef, false, 1},          {globleTomatoo, false, 1},
    {globleFlagTomatoo, true, 0},    {globleCabage, false, 1},        {globleFlagCabage, true, 0},
    {globleSausage, false, 1},       {globleBurgerPan, false, 1},     {globleHotdogPan, false, 1},
    {globleWarmer, false, 1},        {globleSos, false, 1},           {globleFlagSos, true, 0},
    {globleBurgerBurn, false, 1},    {globleHotdogBurn, false, 0},    {globleWarmerBurn, false, 0},
    {globleFlagFryMachine, true, 0}, {globleFlagTogal, true, 0},      {time_from_background, false, 0},
};

// Levels run from 0 to 999. The array globleStar in globals.h has its own literal 1000, so the two
// must be changed together.
inline constexpr int kLevelCount = 1000;

// Every key a launched save holds: the marker, the coins, both per-level
// families and the keys after them.
std::vector<std::string> allKeys();

}  // namespace fryvale::keys
