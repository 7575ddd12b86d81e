#include "game/upgrades/kitchen_upgrade.h"

#include "engine/inspector.h"
#include "game/app/screen_making.h"

namespace fryvale {

engine::Scene* KitchenUpgrade::scene() { return sceneWithScreen<KitchenUpgrade>(); }

KitchenUpgrade* KitchenUpgrade::create() { return createScreen(new KitchenUpgrade()); }

bool KitchenUpgrade::init() { return engine::Layer::init(); }

void KitchenUpgrade::inspectFields(engine::Inspector&) const {}

}  // namespace fryvale
