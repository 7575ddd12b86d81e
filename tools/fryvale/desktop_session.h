#pragma once
// One played session of the desktop game in an open window: the Director set
// up (assets, view, save, sound, seeded random source, host), the game
// launched, then frame after frame of the desktop loop; recorded as a
// scenario when a recorder is given.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/sdl/desktop_loop.h"

namespace engine::sdl {
class DesktopInput;
class DesktopWindow;
class SdlRenderer;
}  // namespace engine::sdl

namespace fryvale {
class AppDelegate;
}

namespace fryvale::record {
class SessionRecorder;
}

namespace fryvale::desktop {

// The game's own font, for what the window says over the game.
inline constexpr const char* kNoticeFont = "BRLNSB_0.TTF";

struct SessionSetup {
  engine::Size size{1024, 768};  // window size in points, handed to the start-up handler
  std::string savePath;          // "" = save.db in the per-user folder
  std::string assetDir;
  uint32_t seed = 0;             // of the random source (a recording writes it down)
  std::unique_ptr<record::SessionRecorder> recorder;  // null = not recorded
  std::function<double()> now = engine::sdl::systemSeconds;  // the loop's steady clock
};

class DesktopSession {
 public:
  // Launches the game in window (which must outlive the session).
  DesktopSession(SessionSetup setup, engine::sdl::DesktopWindow& window);
  // Ends the session (finish) if that has not happened yet.
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // One displayed frame; false once the game has ended or the window closes.
  bool runFrame() { return loop_->runFrame(); }
  void sleepOutFrame() { loop_->sleepOutFrame(); }
  // Frame steps since launch.
  uint64_t steps() const;
  // Closes the recording, ends the game and lets go of scenes, sound and
  // pictures while SDL is still up.
  void finish();

 private:
  SessionSetup setup_;
  std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
  std::unique_ptr<AppDelegate> app_;
  std::unique_ptr<engine::sdl::DesktopInput> input_;
  std::unique_ptr<engine::sdl::DesktopLoop> loop_;
  uint64_t launchedAt_ = 0;
  bool finished_ = false;
};

// A seed for a session from the system's entropy.
uint32_t systemSeed();

}  // namespace fryvale::desktop
