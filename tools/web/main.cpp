// The game in a web page: the browser backend with the game's application
// object and a host that answers the phone build's advertisement requests
// by logging them (a web page shows no advertisement). The screen is kept
// awake while a level is being played, and the session is recorded as a
// scenario (FV.record() in the page) that fryvale-sim replays.
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/web/browser_game.h"
#include "game/app/player_aids.h"
#include "game/app/save_identity.h"
#include "game/play/play_area.h"
#include "game/start/app_delegate.h"
#include "game/start/game_host.h"
#include "tools/record/session_recorder.h"
#include "tools/sim/dump.h"
#include "tools/sim/screen_nodes.h"

namespace {

std::unique_ptr<fryvale::record::SessionRecorder> g_recorder;

engine::InputTarget* recordInput(engine::InputTarget& game, uint32_t seed) {
  auto& d = engine::Director::instance();
  g_recorder = fryvale::record::SessionRecorder::inMemory("fryvale-session.txt", "the browser game");
  g_recorder->begin(d, seed, d.winSize(), game);
  return g_recorder.get();
}

// A level is being played: its clock runs (not paused, not over).
bool levelRunning() {
  auto* level = dynamic_cast<fryvale::PlayArea*>(fryvale::sim::runningScreen());
  return level != nullptr && level->resultPanel == nullptr && !engine::Director::instance().isPaused();
}

}  // namespace

// The running game's state as fryvale-sim dumps it (FV.dump() in the page):
// what the browser test aims its touches by, and a look from the console.
// names: the fields wanted, space-separated; empty for all. t and frames
// are the runner's own and stay 0 here.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fryvale_web_dump(const char* names) {
  static std::string json;
  std::vector<std::string> wanted;
  std::istringstream words(names != nullptr ? names : "");
  for (std::string w; words >> w;) wanted.push_back(w);
  json = fryvale::sim::writeDump(fryvale::sim::DumpInput{}, wanted, nullptr);
  return json.c_str();
}

// The session so far as a scenario for fryvale-sim (FV.record() in the
// page), ending in a dump of the state it is in now.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fryvale_web_record() {
  static std::string text;
  text = g_recorder ? g_recorder->text() : "";
  return text.c_str();
}

int main() {
  fryvale::playerAids() = fryvale::playersAids();
  engine::web::BrowserGameSetup setup;
  setup.host = fryvale::gameHostSetup();
  setup.host.onHostMethod = [](const std::string& name) {
    engine::log("web host: %s asked for; no advertisement is shown in the browser", name.c_str());
  };
  setup.saveIdentity = fryvale::kSaveIdentity;
  setup.makeApplication = [] { return std::make_unique<fryvale::AppDelegate>(); };
  setup.wantsAwake = levelRunning;
  setup.inputThrough = recordInput;
  engine::web::startBrowserGame(std::move(setup));
  return 0;
}
