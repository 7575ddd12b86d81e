/*
 * Moves a host's backends into the director and registers its callable methods there, then, as a
 * separate step, runs the game's launch inside a callback scope.
 */
#include "engine/host_setup.h"

#include "engine/application.h"
#include "engine/director.h"
#include "engine/view.h"

namespace engine {

namespace {
constexpr const char* kNoArguments = "()V";
}

void setUpHost(Director& d, HostSetup setup) {
  d.textureCache().setAssetDir(setup.assetDir);
  d.setView(View::create(setup.title, setup.points));
  d.setStore(std::move(setup.store));
  d.setAudio(std::move(setup.audio));
  if (setup.seed) {
    d.random().seed(*setup.seed);
  } else {
    d.random().seedFromSystem();
  }
  for (const std::string& name : setup.hostMethods) {
    // Copies the callback and the name into each lambda, since setup is destroyed when this
    // function returns.
    d.host().registerStaticMethod(setup.hostClass, name, kNoArguments, [call = setup.onHostMethod, name] {
      if (call) call(name);
    });
  }
  d.setRenderer(setup.renderer);
  d.setTextMeasurer(setup.textMeasurer);
}

void launchApplication(Director& d, Application& app) {
  Director::CallbackScope scope(d);
  app.launchFinished();
}

}  // namespace engine
