#include "engine/web/browser_game.h"

#include <emscripten.h>

#include "engine/director.h"
#include "engine/events.h"
#include "engine/frame_delta.h"
#include "engine/log.h"
#include "engine/view.h"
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
  auto& d = Director::instance();
  d.beginCallback();
  call(*g_game->app);
  d.endCallback();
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
  d.textureCache().setAssetDir(engine::web::kAssetFolder);
  d.setView(engine::View::create(g_game->setup.title, g_game->setup.points));
  d.setStore(engine::web::openBrowserSave(ownsSave != 0, g_game->setup.saveIdentity));
  d.setAudio(std::make_unique<engine::web::WebAudio>());
  d.random().seedFromSystem();
  if (g_game->setup.registerHost) g_game->setup.registerHost();
  g_game->renderer = std::make_unique<engine::web::WebRenderer>(d.textureCache());
  d.setRenderer(g_game->renderer.get());
  d.setTextMeasurer(&g_game->renderer->textMeasurer());

  g_game->app = g_game->setup.makeApplication();
  engine::web::callIntoGame([](engine::Application& app) { app.launchFinished(); });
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

// which: 0 Backspace (the back key), 1 Escape (the back key, or the pause
// key where the screen pauses with it), 2 P (the pause key).
EMSCRIPTEN_KEEPALIVE void fryvale_web_key(int which) {
  if (g_game == nullptr || !g_game->app) return;
  constexpr int kBackspace = 0, kEscape = 1;
  int code = which == kBackspace ? engine::kKeyBack : which == kEscape ? engine::escapeKeyCode() : engine::kKeyPause;
  engine::Director::instance().queueKeyReleased(code);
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
