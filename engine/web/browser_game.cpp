#include "engine/web/browser_game.h"

#include <emscripten.h>

#include "engine/director.h"
#include "engine/events.h"
#include "engine/frame_delta.h"
#include "engine/log.h"
#include "engine/web/browser_save_store.h"
#include "engine/web/web_audio.h"
#include "engine/web/web_calls.h"
#include "engine/web/web_renderer.h"

namespace engine::web {
namespace {

constexpr const char* kAssetFolder = "/assets";

struct BrowserGame {
  BrowserGameSetup setup;
  std::unique_ptr<WebRenderer> renderer;
  std::unique_ptr<Application> app;
  double lastFrame = 0;
  bool background = false;
};

BrowserGame* g_game = nullptr;

// Game code called outside a step: a scene change it asks for waits until
// it returns.
void callIntoGame(const std::function<void(Application&)>& call) {
  if (g_game == nullptr || !g_game->app) return;
  Director::CallbackScope scope(Director::instance());
  call(*g_game->app);
}

void stepFrame() {
  double now = emscripten_get_now() / 1000.0;
  Director::instance().step(frameDelta(now - g_game->lastFrame));
  g_game->lastFrame = now;
  if (Director::instance().hasEnded()) {
    // A page cannot close itself; the game stops and the picture stays.
    emscripten_cancel_main_loop();
    log("the game ended");
  }
}

}  // namespace

void startBrowserGame(BrowserGameSetup setup) {
  g_game = new BrowserGame{std::move(setup), nullptr, nullptr, 0, false};
  fv_boot();
}

}  // namespace engine::web

using engine::web::g_game;

extern "C" {

EMSCRIPTEN_KEEPALIVE void fryvale_web_begin(int ownsSave) {
  auto& d = engine::Director::instance();
  g_game->renderer = std::make_unique<engine::web::WebRenderer>(d.textureCache());
  engine::HostSetup host = std::move(g_game->setup.host);
  host.assetDir = engine::web::kAssetFolder;
  host.store = engine::web::openBrowserSave(ownsSave != 0, g_game->setup.saveIdentity);
  host.audio = std::make_unique<engine::web::WebAudio>();
  host.seed.reset();  // a page draws a new game each time it opens
  host.renderer = g_game->renderer.get();
  host.textMeasurer = &g_game->renderer->textMeasurer();
  engine::setUpHost(d, std::move(host));

  g_game->app = g_game->setup.makeApplication();
  engine::launchApplication(d, *g_game->app);
  g_game->lastFrame = emscripten_get_now() / 1000.0;
  emscripten_set_main_loop(engine::web::stepFrame, 0, 0);
}

// kind: 0 began, 1 moved, 2 ended; x, y in window points (y up).
EMSCRIPTEN_KEEPALIVE void fryvale_web_touch(int kind, int id, float x, float y) {
  if (g_game == nullptr || !g_game->app) return;
  auto& d = engine::Director::instance();
  engine::Vec2 at{x, y};
  if (kind == 0) d.queueTouchBegan(id, at);
  if (kind == 1) d.queueTouchMoved(id, at);
  if (kind == 2) d.queueTouchEnded(id, at);
}

EMSCRIPTEN_KEEPALIVE void fryvale_web_back_key() {
  if (g_game == nullptr || !g_game->app) return;
  engine::Director::instance().queueKeyReleased(engine::kKeyBack);
}

EMSCRIPTEN_KEEPALIVE void fryvale_web_visibility(int visible) {
  if (g_game == nullptr || !g_game->app) return;
  bool hidden = visible == 0;
  if (hidden == g_game->background) return;
  g_game->background = hidden;
  engine::web::callIntoGame([hidden](engine::Application& app) {
    if (hidden) {
      app.enteredBackground();
    } else {
      app.willEnterForeground();
    }
  });
}

}  // extern "C"
