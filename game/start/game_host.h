#pragma once
// What every host of the game starts from: the engine's set-up description
// with the game's own part filled in; the host adds its backends.
#include "engine/host_setup.h"

namespace fryvale {

inline constexpr const char* kGameTitle = "Fryvale";

// The title and the host methods the game calls (kHostMethods).
engine::HostSetup gameHostSetup();

}  // namespace fryvale
