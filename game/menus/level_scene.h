#pragma once
// The level select: 1000 level buttons made at creation, shown ten at a time,
// with their stars and locks; page buttons, the way into the shop and back.
#include "engine/events.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/math.h"
#include "engine/particle_emitter.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace engine {
class Inspector;
}

namespace fryvale {

class LevelScene : public engine::Layer {
 public:
  static constexpr int kLevels = 1000;
  static constexpr int kPerPage = 10;
  static constexpr int kLastPageStart = kLevels - kPerPage;
  // Page buttons at the end of the range are dimmed to this and do nothing.
  static constexpr int kInactiveOpacity = 100;
  static constexpr int kLockedOpacity = 150;
  static constexpr int kPlayableOpacity = 255;

  static engine::Scene* scene();
  // Null when the set-up fails; otherwise pooled until a parent adopts it.
  static LevelScene* create();
  bool init() override;

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void onKeyReleased(int keyCode);

  // To the play area of whichLevel through a 1 s fade.
  void playLvl(float dt);
  void clickedSound();

  const char* screenName() const override { return "LevelScene"; }
  void inspectFields(engine::Inspector& out) const override;

  engine::Sprite* screenBg = nullptr;
  engine::Sprite* levelPanel = nullptr;
  engine::Sprite* backButton = nullptr;
  engine::Sprite* nextPageButton = nullptr;
  engine::Sprite* prevPageButton = nullptr;
  engine::Sprite* upgradeButton = nullptr;
  engine::Sprite* walletBack = nullptr;
  engine::Label* levelNumber[kLevels] = {};
  engine::Label* walletLabel = nullptr;
  engine::Sprite* levelButton[kLevels] = {};
  engine::Sprite* levelStarBack[kLevels][3] = {};
  engine::Sprite* levelStar[kLevels][3] = {};
  engine::ParticleEmitter* sparkle = nullptr;
  int pageStart = 0;
  engine::KeyListener* keyListener = nullptr;
  engine::TouchListener* touchListener = nullptr;
  engine::Vec2 touchPoint;

 private:
  LevelScene() = default;
  void listenToInput();
  void readCurrentLevel();
  void buildFurniture();
  void buildLevelButton(int level);
  void setPageButtons();
  // Puts level on its place of the shown page (slot 0..9) at full width.
  void showLevel(int level, int slot);
  void hideLevel(int level);
  void goBack();
  void openShop();
  void previousPage();
  void nextPage();
  void chooseLevel(int level);
  bool pageButtonsIdle() const;
};

}  // namespace fryvale
