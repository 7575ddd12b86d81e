#pragma once
// Whose saves the game's store opens: "Fryv" in ASCII as SQLite's
// application_id, and the name the log gives a file that is not one of ours.
#include "engine/save_store.h"

namespace fryvale {

inline constexpr engine::SaveIdentity kSaveIdentity{0x46727976, "Fryvale"};

}  // namespace fryvale
