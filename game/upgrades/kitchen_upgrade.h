#pragma once
// The upgrade shop: eighteen kitchen items over three pages, bought with coins.
// Returns to the level select or to the play area, as globleKitchen says.
#include "engine/layer.h"
#include "engine/scene.h"

namespace engine {
class Inspector;
}

namespace fryvale {

class KitchenUpgrade : public engine::Layer {
 public:
  static engine::Scene* scene();
  // Null when the set-up fails; otherwise pooled until a parent adopts it.
  static KitchenUpgrade* create();
  bool init() override;

  const char* screenName() const override { return "KitchenUpgrade"; }
  void inspectFields(engine::Inspector& out) const override;

 private:
  KitchenUpgrade() = default;
};

}  // namespace fryvale
