#include "engine/web/browser_game.h"

#include <emscripten.h>

#include <random>

#include "engine/director.h"
#include "engine/events.h"
#include "engine/fixed_steps.h"
#include "engine/frame_clock.h"
#include "engine/frame_fit.h"
#include "engine/log.h"
#include "engine/web/browser_save_store.h"
#include "engine/web/web_audio.h"
#include "engine/web/web_calls.h"
#include "engine/web/web_renderer.h"

namespace engine::web {
namespace {

constexpr const char* kAssetFolder = "/assets";
// A page that gives no size of its own (it cannot, once it has started in
// landscape) gets the desktop's window.
constexpr Size kFallbackPoints{1024, 768};

double pageSeconds() { return emscripten_get_now() / 1000.0; }

struct BrowserGame {
  BrowserGameSetup setup;
  std::unique_ptr<WebRenderer> renderer;
  std::unique_ptr<Application> app;
  std::unique_ptr<GameInput> game;
  InputTarget* input = nullptr;
  std::unique_ptr<FrameClock> clock;
  FixedSteps steps;
  FrameFit fit;
  bool background = false;
};

// Set once and kept for the life of the page, since the frame loop and the exports use it at times
// the page chooses.
BrowserGame* g_game = nullptr;

bool running() { return g_game != nullptr && g_game->app && g_game->input != nullptr; }

// The frame fitted into the page's device pixels, as the desktop fits it
// into its window: the whole page while it keeps the shape the layout was
// made for, bars once it has not.
void placeFrame() {
  int width = 0, height = 0;
  fv_page_pixels(&width, &height);
  FrameFit& fit = g_game->fit;
  fit = fitFrame(Director::instance().winSize(), width, height);
  fv_place_canvas(fit.x, fit.y, fit.width, fit.height, fit.scale);
}

void stepFrame() {
  auto& d = Director::instance();
  for (int due = g_game->steps.add(g_game->clock->beginFrame()); due > 0 && !d.hasEnded(); --due) {
    d.step(FixedSteps::kStep);
  }
  if (d.hasEnded()) {
    // A page cannot close itself; the game stops and the picture stays.
    emscripten_cancel_main_loop();
    log("the game ended");
    return;
  }
  // One picture per displayed frame, however many steps it took.
  placeFrame();
  g_game->renderer->drawFrame(d);
}

}  // namespace

void startBrowserGame(BrowserGameSetup setup) {
  g_game = new BrowserGame{std::move(setup)};
  fv_boot();
}

}  // namespace engine::web

using engine::web::g_game;

extern "C" {

// width, height: the page's size in CSS pixels, the window in points.
EMSCRIPTEN_KEEPALIVE void fryvale_web_begin(int ownsSave, int width, int height) {
  auto& d = engine::Director::instance();
  engine::Size points = engine::web::kFallbackPoints;
  if (width > 0 && height > 0) {
    points = {static_cast<float>(width), static_cast<float>(height)};
  } else {
    engine::log("the page gave no size (%d x %d); laying the game out for 1024 x 768", width, height);
  }
  const uint32_t seed = std::random_device{}();
  g_game->renderer = std::make_unique<engine::web::WebRenderer>(d.textureCache());
  engine::HostSetup host = std::move(g_game->setup.host);
  host.points = points;
  host.assetDir = engine::web::kAssetFolder;
  host.store = engine::web::openBrowserSave(ownsSave != 0, g_game->setup.saveIdentity);
  host.audio = std::make_unique<engine::web::WebAudio>();
  host.seed = seed;
  // The loop draws once a displayed frame itself, so the director has no
  // renderer to draw with at every step; labels are still measured by it.
  host.textMeasurer = &g_game->renderer->textMeasurer();
  engine::setUpHost(d, std::move(host));

  g_game->app = g_game->setup.makeApplication();
  g_game->game = std::make_unique<engine::GameInput>(d, g_game->app.get());
  g_game->input = g_game->game.get();
  if (g_game->setup.inputThrough) {
    if (engine::InputTarget* through = g_game->setup.inputThrough(*g_game->game, seed)) g_game->input = through;
  }
  engine::launchApplication(d, *g_game->app);
  engine::web::placeFrame();
  g_game->clock = std::make_unique<engine::FrameClock>(engine::web::pageSeconds);
  emscripten_set_main_loop(engine::web::stepFrame, 0, 0);
}

// kind: 0 began, 1 moved, 2 ended; x, y in the page's device pixels from
// its top left, carried into the frame as it was last placed.
EMSCRIPTEN_KEEPALIVE void fryvale_web_touch(int kind, int id, float x, float y) {
  if (!engine::web::running()) return;
  const engine::Vec2 at = g_game->fit.toPoint({x, y}, engine::Director::instance().winSize());
  if (kind == 0) g_game->input->touchBegan(id, at);
  if (kind == 1) g_game->input->touchMoved(id, at);
  if (kind == 2) g_game->input->touchEnded(id, at);
}

// which: 0 Backspace (the back key), 1 Escape (the back key, or the pause
// key where the screen pauses with it), 2 P (the pause key).
EMSCRIPTEN_KEEPALIVE void fryvale_web_key(int which) {
  if (!engine::web::running()) return;
  constexpr int kBackspace = 0, kEscape = 1;
  int code = which == kBackspace ? engine::kKeyBack : which == kEscape ? engine::escapeKeyCode() : engine::kKeyPause;
  g_game->input->keyReleased(code);
}

// visible: 0 while the page is hidden or turned to portrait.
EMSCRIPTEN_KEEPALIVE void fryvale_web_visibility(int visible) {
  if (!engine::web::running()) return;
  bool hidden = visible == 0;
  if (hidden == g_game->background) return;
  g_game->background = hidden;
  if (hidden) {
    g_game->input->enteredBackground();
  } else {
    g_game->input->willEnterForeground();
  }
}

// 1 while the game wants the screen kept awake.
EMSCRIPTEN_KEEPALIVE int fryvale_web_wants_awake() {
  if (!engine::web::running() || g_game->background || !g_game->setup.wantsAwake) return 0;
  return g_game->setup.wantsAwake() ? 1 : 0;
}

}  // extern "C"
