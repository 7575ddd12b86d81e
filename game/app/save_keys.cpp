/*
 * Prints a level number into the per-level key formats: level 7 gives "globleStar_7".
 */
#include "game/app/save_keys.h"

#include "engine/log.h"

namespace fryvale::keys {

std::string starKey(int level) { return engine::format(globleStarFormat, level); }
std::string levelScoreKey(int level) { return engine::format(globleLevelScoreFormat, level); }

}  // namespace fryvale::keys
