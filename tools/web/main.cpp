// The game in a web page: the browser backend with the game's application
// object and a host that answers the phone build's advertisement requests
// by logging them (a web page shows no advertisement).
#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/web/browser_game.h"
#include "game/app/app_delegate.h"
#include "game/app/demo_class.h"
#include "game/app/save_identity.h"

namespace {

void registerWebHost() {
  auto& d = engine::Director::instance();
  for (const char* method : {"AdmobFullScreenAds", "ApplovinFullScreenAds"}) {
    std::string name = method;
    d.host().registerStaticMethod(fryvale::kHostClass, name, "()V", [name] {
      engine::log("web host: %s asked for; no advertisement is shown in the browser", name.c_str());
    });
  }
}

}  // namespace

int main() {
  engine::web::BrowserGameSetup setup;
  setup.title = "Fryvale";
  setup.saveIdentity = fryvale::kSaveIdentity;
  setup.makeApplication = [] { return std::make_unique<fryvale::AppDelegate>(); };
  setup.registerHost = registerWebHost;
  engine::web::startBrowserGame(std::move(setup));
  return 0;
}
