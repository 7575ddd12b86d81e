#include "tools/fryvale/desktop_session.h"

#include <SDL.h>

#include <random>

#include "engine/director.h"
#include "engine/host_setup.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/sdl/desktop_input.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"
#include "game/app/player_aids.h"
#include "game/app/save_identity.h"
#include "game/start/app_delegate.h"
#include "game/start/game_host.h"
#include "tools/record/session_recorder.h"

namespace fryvale::desktop {
namespace {

namespace sdl = engine::sdl;

// A path chosen by the user is opened as it is. Otherwise the save goes to SDL's per-user folder,
// or into memory when there is none, so the game can still be played.
std::unique_ptr<engine::SaveStore> openSave(const std::string& chosen) {
  if (!chosen.empty()) return engine::SaveStore::open(chosen, kSaveIdentity);
  char* folder = SDL_GetPrefPath("", "Fryvale");
  if (folder == nullptr) {
    engine::log("no per-user folder for the save (%s); progress is not kept after this run", SDL_GetError());
    return engine::SaveStore::openInMemory();
  }
  // SDL's path already ends in a separator. It is copied before SDL_free releases it.
  std::string path = std::string(folder) + "save.db";
  SDL_free(folder);
  return engine::SaveStore::open(path, kSaveIdentity);
}

}  // namespace

uint32_t systemSeed() {
  std::random_device device;
  return device();
}

DesktopSession::DesktopSession(SessionSetup setup, sdl::DesktopWindow& window) : setup_(std::move(setup)) {
  auto& d = engine::Director::instance();
  renderer_ = std::make_unique<sdl::SdlRenderer>(window.renderer(), d.textureCache());
  engine::HostSetup host = gameHostSetup();
  host.points = setup_.size;
  host.assetDir = setup_.assetDir;
  host.store = openSave(setup_.savePath);
  host.audio = std::make_unique<sdl::SdlAudio>(setup_.assetDir);
  host.seed = setup_.seed;
  // The loop draws once a displayed frame itself, so the director has no
  // renderer to draw with at every step; labels are still measured by it.
  host.textMeasurer = &renderer_->textMeasurer();
  // The advertisements of the phone build: a desktop shows none, it only
  // says that one was asked for.
  host.onHostMethod = [](const std::string& name) {
    engine::log("desktop host: %s asked for; no advertisement is shown on the desktop", name.c_str());
  };
  engine::setUpHost(d, std::move(host));
  // Playing without saving (another game owns the save, a newer version
  // wrote it) is said on screen as well as in the log.
  renderer_->showNotice(d.store().standing().notice, kNoticeFont);

  playerAids() = playersAids();
  app_ = std::make_unique<AppDelegate>();
  input_ = std::make_unique<sdl::DesktopInput>(d, window, *renderer_, app_.get());
  if (setup_.recorder) {
    setup_.recorder->begin(d, setup_.seed, setup_.size, input_->gameInput());
    input_->setTarget(setup_.recorder.get());
  }
  launchedAt_ = d.frames();
  engine::launchApplication(d, *app_);
  loop_ = std::make_unique<sdl::DesktopLoop>(d, window, *input_, *renderer_, setup_.now);
}

DesktopSession::~DesktopSession() { finish(); }

uint64_t DesktopSession::steps() const { return engine::Director::instance().frames() - launchedAt_; }

void DesktopSession::finish() {
  // Makes a second call harmless: the destructor calls this again after an explicit finish().
  if (finished_) return;
  finished_ = true;
  auto& d = engine::Director::instance();
  // The recorder closes while the director still holds the session's state, which d.reset() below
  // clears.
  if (setup_.recorder) setup_.recorder->finish();
  d.end();
  // Scenes, sound and pictures go while SDL is still up.
  d.reset();
  // The loop refers to the input and the renderer, and the input to the app and the renderer, so
  // users go before what they use.
  loop_.reset();
  input_.reset();
  app_.reset();
  renderer_.reset();
}

}  // namespace fryvale::desktop
