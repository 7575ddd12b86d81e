#pragma once
// The defaults a fresh save gets at the first launch.
namespace engine {
class SaveStore;
}

namespace fryvale {

// Writes every key with its first-run default, one flush per write. The marker
// isRunMoreThanOnce comes last, so a launch killed half-way leaves the marker
// unset and the next launch simply writes everything again.
void writeFirstRunDefaults(engine::SaveStore& store);

}  // namespace fryvale
