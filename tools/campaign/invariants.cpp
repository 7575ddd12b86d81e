#include "tools/campaign/invariants.h"

#include <climits>
#include <cstdio>

#include "game/app/save_keys.h"

namespace fryvale::campaign {
namespace {

struct Range {
  const char* key;
  int lo, hi;
};

// The ranges every saved integer promises.
constexpr Range kRanges[] = {
    {keys::globleCoin, 0, INT_MAX},   {keys::currentLevel, 0, 999},   {keys::globleSoda, 1, 3},
    {keys::globleSodaMachine, 1, 3},  {keys::globleChips, 1, 3},      {keys::globleChipsMachine, 1, 3},
    {keys::globleChipsUpgrade, 1, 3}, {keys::globleBurger, 1, 1},     {keys::globleBurgerUpgrade, 1, 3},
    {keys::globleBurgerLock, 1, 3},   {keys::globleHotdog, 1, 1},     {keys::globleHotdogUpgrade, 1, 3},
    {keys::globleHotdogLock, 0, 3},   {keys::globleCupcake, 1, 3},    {keys::globleRemainCupcake, 0, 11},
    {keys::globleBeef, 1, 3},         {keys::globleTomatoo, 1, 3},    {keys::globleCabage, 1, 3},
    {keys::globleSausage, 1, 3},      {keys::globleBurgerPan, 1, 3},  {keys::globleHotdogPan, 1, 3},
    {keys::globleWarmer, 1, 3},       {keys::globleSos, 1, 3},        {keys::globleBurgerBurn, 1, 4},
    {keys::globleHotdogBurn, 0, 4},   {keys::globleWarmerBurn, 0, 4},
};

std::string say(const char* format, const std::string& key, long a, long b = 0, long c = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, key.c_str(), a, b, c);
  return text;
}

std::string checkRanges(const SaveImage& after) {
  for (const Range& r : kRanges) {
    auto it = after.ints.find(r.key);
    if (it == after.ints.end()) return std::string("key ") + r.key + " is missing from the save";
    if (it->second < r.lo || it->second > r.hi) {
      return say("key %s is %ld, outside %ld..%ld", r.key, it->second, r.lo, r.hi);
    }
  }
  return "";
}

std::string checkLevels(const SaveImage& before, const SaveImage& after) {
  for (int level = 0; level < keys::kLevelCount; ++level) {
    std::string star = keys::starKey(level), score = keys::levelScoreKey(level);
    int starsNow = after.getInt(star), starsBefore = before.getInt(star);
    if (starsNow < 0 || starsNow > 3) return say("key %s is %ld, outside 0..3", star, starsNow);
    if (starsNow < starsBefore) return say("best stars %s fell from %ld to %ld", star, starsBefore, starsNow);
    int scoreNow = after.getInt(score), scoreBefore = before.getInt(score);
    if (scoreNow < 0) return say("key %s is %ld, below 0", score, scoreNow);
    if (scoreNow < scoreBefore) return say("best score %s fell from %ld to %ld", score, scoreBefore, scoreNow);
  }
  return "";
}

}  // namespace

std::string checkInvariants(const SaveImage& before, const SaveImage& after, const LevelOutcome& outcome) {
  if (std::string broken = checkLevels(before, after); !broken.empty()) return broken;
  if (std::string broken = checkRanges(after); !broken.empty()) return broken;
  std::string star = keys::starKey(outcome.level), score = keys::levelScoreKey(outcome.level);
  if (after.getInt(star) < outcome.stars) {
    return say("best stars %s is %ld, below the %ld stars just earned", star, after.getInt(star), outcome.stars);
  }
  if (after.getInt(score) < outcome.score) {
    return say("best score %s is %ld, below the score %ld just made", score, after.getInt(score), outcome.score);
  }
  long expected =
      static_cast<long>(before.getInt(keys::globleCoin)) + (outcome.score > 0 ? outcome.score : 0) - outcome.paid;
  long balance = after.getInt(keys::globleCoin);
  if (balance != expected) {
    return say("balance %s is %ld, expected %ld (previous balance + level score - coins paid)", keys::globleCoin,
               balance, expected);
  }
  return "";
}

}  // namespace fryvale::campaign
