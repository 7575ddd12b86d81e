#pragma once
// Whose saves the game's store opens: "Fryv" in ASCII as SQLite's
// application_id, the name the log gives a file that is not one of ours,
// and every key the game writes.
#include "engine/save_store.h"
#include "game/app/save_keys.h"

namespace fryvale {

inline constexpr engine::SaveIdentity kSaveIdentity{0x46727976, "Fryvale", keys::allKeys};

}  // namespace fryvale
