#pragma once
// The title screen: logo, restaurant, play button, sound switch and fifty
// glints drifting over the logo. The play button leads to the level select,
// the back key ends the application.
#include "engine/events.h"
#include "engine/layer.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace engine {
class Inspector;
}

namespace fryvale {

class MainScreen : public engine::Layer {
 public:
  static constexpr int kGlintCount = 50;

  static engine::Scene* scene();
  // Null when the set-up fails; otherwise pooled until a parent adopts it.
  static MainScreen* create();
  bool init() override;

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void onKeyReleased(int keyCode);

  // To the level select through a 1 s fade (scheduled once after the tap).
  void newGame(float dt);
  void clickedSound();

  const char* screenName() const override { return "MainScreen"; }
  void inspectFields(engine::Inspector& out) const override;

  engine::Sprite* background = nullptr;
  engine::Sprite* titleLogo = nullptr;
  engine::Sprite* restaurant = nullptr;
  engine::Sprite* playButton = nullptr;
  engine::Sprite* soundButton = nullptr;
  engine::Sprite* glints[kGlintCount] = {};
  int loopCounter = 0;
  engine::KeyListener* keyListener = nullptr;
  engine::TouchListener* touchListener = nullptr;
  engine::Vec2 touchPoint;

 private:
  MainScreen() = default;
  void listenToInput();
  void buildLogo();
  void buildRestaurant();
  void buildPlayButton();
  void buildSoundButton();
  void buildGlints();
  void switchSound();
};

}  // namespace fryvale
