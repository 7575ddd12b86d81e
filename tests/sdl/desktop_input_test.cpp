// SDL events as the game hears them: the mouse is touch 0, fingers are
// touches of their own, synthetic mouse events from touches are skipped, the
// letterbox is taken out of every point, Escape (but where the screen pauses
// with it), Backspace and AC_BACK are the back key, P the pause key,
// focus and minimising drive background and foreground once each. All of it
// reaches the game at once, between frame steps, as the scenario runner
// delivers it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/events.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sdl/desktop_input.h"
#include "offscreen_frame.h"

namespace fryvale::testing {
namespace {

// Keeps the background and foreground calls in the order they came, repeats included, so a test
// can compare the whole sequence and catch a call made twice.
class RecordingApp : public engine::Application {
 public:
  bool launchFinished() override { return true; }
  void enteredBackground() override { calls.push_back("background"); }
  void willEnterForeground() override { calls.push_back("foreground"); }
  std::vector<std::string> calls;
};

// One callback of the listeners set up below. For touches `id` is the touch's id; for a "key"
// entry it is the key code, and `at` keeps its default.
struct Heard {
  std::string what;
  int id;
  engine::Vec2 at;
};

// Events built by the helpers go straight into a real DesktopInput, and what the director's
// listeners then hear is read back from `heard`.
class DesktopInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& d = engine::Director::instance();
    // The director is one instance shared by all tests in the process, so whatever an earlier test
    // left must go before this scene runs.
    d.reset();
    // At this size a window pixel is one game point, so expected points need only the y flip: 768
    // minus the event's y.
    frame_ = std::make_unique<OffscreenFrame>(engine::Size(1024, 768));
    ASSERT_TRUE(frame_->ok()) << frame_->error();
    auto* scene = engine::Scene::create();
    d.runWithScene(scene);
    auto touches = engine::TouchListener::make();
    touches->onTouchBegan = [this](engine::Touch* t) {
      heard.push_back({"began", t->id(), t->location()});
      return true;
    };
    touches->onTouchMoved = [this](engine::Touch* t) { heard.push_back({"moved", t->id(), t->location()}); };
    touches->onTouchEnded = [this](engine::Touch* t) { heard.push_back({"ended", t->id(), t->location()}); };
    touches->ignoresLayerSwitch = true;
    d.eventDispatcher().addListener(std::move(touches), scene);
    auto keys = engine::KeyListener::make();
    keys->onKeyReleased = [this](int code) { heard.push_back({"key", code, {}}); };
    d.eventDispatcher().addListener(std::move(keys), scene);
    input_ = std::make_unique<engine::sdl::DesktopInput>(d, frame_->window(), frame_->renderer(), &app);
    frame_->draw();  // the fit the input maps through
  }
  // Runs in reverse of the set-up: the input was built on the frame's window and renderer, so it
  // goes first and the frame last.
  void TearDown() override {
    input_.reset();
    engine::Director::instance().reset();
    frame_.reset();
  }

  // Bypasses SDL's event queue, so a test can look at `heard` as soon as this returns.
  void send(const SDL_Event& e) { input_->handle(e); }

  // Takes window pixels with y down from the top. `which` tells a real mouse (0) from SDL's echo
  // of a finger (SDL_TOUCH_MOUSEID).
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // The event's button state stays zero, so a drag can only be recognised from the button event
  // sent before it.
  static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as
  // pixels.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // Only the keycode and modifiers are filled in; the scancode stays zero, so a handler matching
  // scancodes would hear nothing here.
  static SDL_Event key(Uint32 type, SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }

  // Declared before `input_`, which holds a pointer to it: members are destroyed in reverse order,
  // so the app outlives the input.
  RecordingApp app;
  std::vector<Heard> heard;
  std::unique_ptr<OffscreenFrame> frame_;
  std::unique_ptr<engine::sdl::DesktopInput> input_;
};

// Five events give three entries, since the hover and the right button add none. The press at y
// 700 is heard at 768 - 700 = 68.
TEST_F(DesktopInputTest, TheLeftButtonIsTouchZeroInGamePointsWithYUp) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 700));
  EXPECT_EQ(heard.size(), 1u) << "heard at once, without a frame step";
  send(mouseMotion(120, 650));
  send(mouseButton(SDL_MOUSEBUTTONUP, 130, 600));
  send(mouseMotion(140, 500));  // no button held: not a drag
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].what, "began");
  EXPECT_EQ(heard[0].id, 0);
  EXPECT_EQ(heard[0].at, engine::Vec2(100, 68));
  EXPECT_EQ(heard[1].what, "moved");
  EXPECT_EQ(heard[1].at, engine::Vec2(120, 118));
  EXPECT_EQ(heard[2].what, "ended");
  EXPECT_EQ(heard[2].at, engine::Vec2(130, 168));
}

// Seven events give five entries, the two mouse echoes being dropped. Finger 99 at (0.25, 0.75)
// lands on x 256 and y 768 - 576 = 192.
TEST_F(DesktopInputTest, FingersAreTouchesOfTheirOwnAndTheirMouseEchoesAreSkipped) {
  send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 512, 384, SDL_TOUCH_MOUSEID));
  send(finger(SDL_FINGERDOWN, 99, 0.25f, 0.75f));
  send(finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f));
  send(finger(SDL_FINGERUP, 99, 0.25f, 0.75f));
  send(mouseButton(SDL_MOUSEBUTTONUP, 512, 384, SDL_TOUCH_MOUSEID));
  send(finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0].what, "began");
  EXPECT_EQ(heard[0].at, engine::Vec2(512, 384));
  EXPECT_EQ(heard[1].what, "began");
  // Ids are compared with each other and with the mouse's 0, not with SDL's 77 and 99, so the
  // input may number fingers as it likes.
  EXPECT_NE(heard[1].id, heard[0].id);
  EXPECT_NE(heard[1].id, 0);
  EXPECT_EQ(heard[1].at, engine::Vec2(256, 192));
  EXPECT_EQ(heard[2].what, "moved");
  EXPECT_EQ(heard[2].id, heard[0].id);
  EXPECT_EQ(heard[2].at, engine::Vec2(512, 576));
  EXPECT_EQ(heard[3].what, "ended");
  EXPECT_EQ(heard[3].id, heard[1].id);
  EXPECT_EQ(heard[4].id, heard[0].id);
}

TEST_F(DesktopInputTest, PointsAreMappedThroughTheLetterbox) {
  // A window twice as wide: the frame sits in the middle half.
  SDL_SetWindowSize(frame_->window().window(), 2048, 768);
  // The mapping follows the last drawn fit, so the new window size needs a draw first. The bars
  // are then (2048 - 1024) / 2 = 512 wide, and x 612 becomes 100.
  frame_->draw();
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 512 + 100, 700));
  send(mouseButton(SDL_MOUSEBUTTONUP, 512 + 100, 700));
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].at, engine::Vec2(100, 68));
}

// Four events give two entries: the key counts on release, so Escape going down is silent, and an
// ordinary letter is ignored.
TEST_F(DesktopInputTest, EscapeAndAndroidBackReleaseTheBackKey) {
  send(key(SDL_KEYDOWN, SDLK_ESCAPE));
  send(key(SDL_KEYUP, SDLK_ESCAPE));
  send(key(SDL_KEYUP, SDLK_AC_BACK));
  send(key(SDL_KEYUP, SDLK_a));
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].id, engine::kKeyBack);
  EXPECT_EQ(heard[1].id, engine::kKeyBack);
}

// A screen that pauses with Escape, as a level does.
class PausingScreen : public engine::Layer {
 public:
  // The director's pool takes the new node, so callers must not delete it; the cast restores the
  // type that poolNode returns as a base.
  static PausingScreen* create() {
    auto* l = new PausingScreen();
    l->init();
    return static_cast<PausingScreen*>(engine::Director::instance().poolNode(l));
  }
  bool pausesOnEscape() const override { return true; }
};

TEST_F(DesktopInputTest, BackspaceIsTheBackKeyAndPThePauseKeyOnEveryScreen) {
  send(key(SDL_KEYUP, SDLK_BACKSPACE));
  send(key(SDL_KEYUP, SDLK_p));
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].id, engine::kKeyBack);
  EXPECT_EQ(heard[1].id, engine::kKeyPause);
}

// The pausing layer is a child of the running scene, not the scene itself, so the input has to
// find it there. Without it the same Escape gives the back key, as tested above.
TEST_F(DesktopInputTest, EscapeIsThePauseKeyWhereTheScreenPausesWithIt) {
  engine::Director::instance().runningScene()->addChild(PausingScreen::create());
  send(key(SDL_KEYUP, SDLK_ESCAPE));
  send(key(SDL_KEYUP, SDLK_BACKSPACE));
  send(key(SDL_KEYUP, SDLK_AC_BACK));
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].id, engine::kKeyPause);
  EXPECT_EQ(heard[1].id, engine::kKeyBack) << "Backspace stays the back key";
  EXPECT_EQ(heard[2].id, engine::kKeyBack);
}

// Losing focus sends background and the minimising after it adds nothing; restoring sends
// foreground and the focus gain adds nothing. The last minimise, with no focus loss before it,
// must still send background.
TEST_F(DesktopInputTest, FocusAndMinimisingSendBackgroundAndForegroundOnce) {
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));  // already in front: nothing
  send(window(SDL_WINDOWEVENT_FOCUS_LOST));
  send(window(SDL_WINDOWEVENT_MINIMIZED));
  send(window(SDL_WINDOWEVENT_RESTORED));
  send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  send(window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "background"}));
  EXPECT_TRUE(input_->inBackground());
}

// The quit event only raises a flag, which whoever runs the loop has to read.
TEST_F(DesktopInputTest, ClosingTheWindowAsksToEnd) {
  EXPECT_FALSE(input_->closeRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  send(quit);
  EXPECT_TRUE(input_->closeRequested());
}

// These keys act on the press, unlike the back key. The state is compared with the one at the
// start, and the second switch returns to it.
TEST_F(DesktopInputTest, F11AndAltEnterSwitchFullscreen) {
  bool before = frame_->window().isFullscreen();
  send(key(SDL_KEYDOWN, SDLK_F11));
  EXPECT_NE(frame_->window().isFullscreen(), before);
  send(key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
  EXPECT_EQ(frame_->window().isFullscreen(), before);
  send(key(SDL_KEYDOWN, SDLK_RETURN));  // Enter alone does nothing
  EXPECT_EQ(frame_->window().isFullscreen(), before);
}

}  // namespace
}  // namespace fryvale::testing
