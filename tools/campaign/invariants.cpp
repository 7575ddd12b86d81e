/*
 * Holds a level's save to the game's promises by comparing an image taken before it with one taken
 * after. checkInvariants goes from the general to the particular: stored ranges, then the best
 * results of the levels, then what this one outcome must have left in its own keys and in the coin
 * balance. It returns at the first non-empty message, so one call reports a single broken promise.
 */
#include "tools/campaign/invariants.h"

#include <cstdio>

#include "game/app/save_keys.h"
#include "tools/sim/save_ranges.h"

namespace fryvale::campaign {
namespace {

// The numbers are long so that int arguments are widened by the call and match %ld. A format may
// use fewer than three, as printf ignores the surplus; text beyond 255 characters is cut.
std::string say(const char* format, const std::string& key, long a, long b = 0, long c = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, key.c_str(), a, b, c);
  return text;
}

// Against the one table of what every save key may hold.
std::string checkRanges(const SaveImage& after) {
  for (const auto& [key, value] : after.ints) {
    sim::KeyRange range;
    // A key the table does not list passes unchecked.
    if (sim::findKeyRange(key, range) && (value < range.lo || value > range.hi)) {
      return say("key %s is %ld, outside %ld..%ld", key, value, static_cast<long>(range.lo),
                 static_cast<long>(range.hi));
    }
  }
  return "";
}

std::string checkLevels(const SaveImage& before, const SaveImage& after) {
  for (int level = 0; level < keys::kLevelCount; ++level) {
    std::string star = keys::starKey(level), score = keys::levelScoreKey(level);
    int starsNow = after.getInt(star), starsBefore = before.getInt(star);
    if (starsNow < starsBefore) return say("best stars %s fell from %ld to %ld", star, starsBefore, starsNow);
    int scoreNow = after.getInt(score), scoreBefore = before.getInt(score);
    if (scoreNow < scoreBefore) return say("best score %s fell from %ld to %ld", score, scoreBefore, scoreNow);
  }
  return "";
}

}  // namespace

std::string checkInvariants(const SaveImage& before, const SaveImage& after, const LevelOutcome& outcome) {
  if (std::string broken = checkRanges(after); !broken.empty()) return broken;
  if (std::string broken = checkLevels(before, after); !broken.empty()) return broken;
  std::string star = keys::starKey(outcome.level), score = keys::levelScoreKey(outcome.level);
  if (after.getInt(star) < outcome.stars) {
    return say("best stars %s is %ld, below the %ld stars just earned", star, after.getInt(star), outcome.stars);
  }
  if (after.getInt(score) < outcome.score) {
    return say("best score %s is %ld, below the score %ld just made", score, after.getInt(score), outcome.score);
  }
  // With 500 coins before, a score of 120 and 200 paid, 420 must remain; with a score of -30 it is
  // 300, since a negative score takes nothing away.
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
