#pragma once
// The defaults a fresh save gets at the first launch.
namespace engine {
class SaveStore;
}

namespace fryvale {

// Writes every key with its first-run default, one flush per write. The marker
// isRunMoreThanOnce comes last, so a launch killed half-way leaves the marker
// unset and the next launch simply writes everything again.
//
// A key the store already holds keeps its value: a save rebuilt from a
// damaged file may have lost only some rows (the marker among them), and what
// it kept is the player's progress. On a fresh store this writes every key.
void writeFirstRunDefaults(engine::SaveStore& store);

}  // namespace fryvale
