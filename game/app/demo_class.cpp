#include "game/app/demo_class.h"

#include "engine/director.h"
#include "engine/log.h"

namespace fryvale {
namespace {

// A missing method only logs; the game goes on without the advertisement.
void callHost(const char* method) {
  auto lookup = engine::Director::instance().host().findStaticMethod(kHostClass, method, "()V");
  engine::log("isHave == %d", lookup.found ? 1 : 0);
  if (lookup.found) lookup.call();
}

}  // namespace

void DemoClass::AdmobFullScreenAds() { callHost(kAdmobMethod); }

void DemoClass::ApplovinFullScreenAds() { callHost(kApplovinMethod); }

}  // namespace fryvale
