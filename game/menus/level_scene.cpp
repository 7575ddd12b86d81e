/*
 * Builds every level button once, parks them all at zero width, and shows ten at a time by moving
 * them into place and widening them. init reads the stored level early because it fixes pageStart,
 * which then decides which buttons are shown, which page button is dimmed and which levels a touch
 * can reach. Opacity and horizontal scale double as state: the touch code reads them to tell an
 * open level from a locked one and a shown button from a hidden one. A chosen level goes into the
 * global whichLevel, and a second later the play area opens.
 */
#include "game/menus/level_scene.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/inspector.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/button.h"
#include "game/app/clicked_sound.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/screen_door.h"
#include "game/app/screen_making.h"
#include "game/app/save_keys.h"

namespace fryvale {

engine::Scene* LevelScene::scene() { return sceneWithScreen<LevelScene>(); }

LevelScene* LevelScene::create() { return createScreen(new LevelScene()); }

// The order matters: readCurrentLevel sets pageStart, which setPageButtons and the showLevel loop
// read, and buildFurniture makes the page buttons that setPageButtons dims. The level buttons must
// exist before showLevel, which uses them without a null test.
bool LevelScene::init() {
  if (!engine::Layer::init()) return false;
  auto& director = engine::Director::instance();

  runAction(engine::Sequence::create(engine::DelayTime::create(2),
                                     engine::CallFunc::create([] { DemoClass::AdmobFullScreenAds(); })));
  listenToInput();
  director.audio().playBackgroundMusic("2home_music.mp3", true);
  readCurrentLevel();
  setTouchSwitch(true);

  buildFurniture();
  for (int i = 0; i < kLevels; ++i) buildLevelButton(i);
  setPageButtons();
  for (int i = pageStart; i < pageStart + kPerPage; ++i) showLevel(i, i - pageStart);
  // Level 1 is always open.
  levelButton[0]->setOpacity(kPlayableOpacity);

  sparkle = engine::ParticleEmitter::create("right.plist");
  sparkle->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(sparkle, 50);
  sparkle->stopSystem();

  engine::log("Demo_4 : %d", director.store().getInt(keys::globleBurger));
  return true;
}

void LevelScene::listenToInput() {
  keyListener = listenForKeys(this, &LevelScene::onKeyReleased);
  touchListener = listenForTouches(this, &LevelScene::onTouchBegan, &LevelScene::onTouchMoved, &LevelScene::onTouchEnded);
  setBackKeySwitch(true);
}

// Rounds down to the page that holds the level: a stored 37 gives 37 - 7 = 30, and a stored 5000
// is clamped to 999, whose page starts at 990. pageStart is therefore a multiple of ten from 0 to
// kLastPageStart, which the page loops rely on.
void LevelScene::readCurrentLevel() {
  int stored = engine::Director::instance().store().getInt(keys::currentLevel);
  // The level end only ever stores 0..999, but a damaged save must not put
  // the page outside the buttons.
  whichLevel = std::clamp(stored, 0, kLevels - 1);
  if (whichLevel != stored) engine::log("currentLevel %d is out of range; showing level %d", stored, whichLevel + 1);
  pageStart = whichLevel - whichLevel % kPerPage;
  engine::log("current level = %d", pageStart);
}

void LevelScene::buildFurniture() {
  auto& store = engine::Director::instance().store();

  screenBg = engine::Sprite::create("main_screen_bg.png");
  screenBg->setPosition(Winsize.width / 2, Winsize.height / 2);
  screenBg->setScale(fryvale::scaleX, fryvale::scaleY);
  screenBg->setOpacity(100);
  addChild(screenBg, 0);

  levelPanel = engine::Sprite::create("level_screen_pop.png");
  levelPanel->setPosition(Winsize.width / 2, 404 * fryvale::scaleY);
  levelPanel->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(levelPanel, 0);

  backButton = engine::Sprite::create("level_screen_back_button.png");
  backButton->setPosition(designPoint(50, 720));
  backButton->setScale(scaleXY);
  addChild(backButton, 0);

  nextPageButton = engine::Sprite::create("next_button.png");
  nextPageButton->setPosition(designPoint(904, 145));
  nextPageButton->setScale(scaleXY);
  addChild(nextPageButton, 0);

  prevPageButton = engine::Sprite::create("next_button.png");
  prevPageButton->setPosition(designPoint(120, 145));
  prevPageButton->setScale(scaleXY);
  prevPageButton->setFlippedX(true);
  addChild(prevPageButton, 0);

  upgradeButton = engine::Sprite::create("upgrade.png");
  upgradeButton->setPosition(designPoint(512, 145));
  upgradeButton->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(upgradeButton, 0);
  // A pulse now and then, so the shop is not forgotten.
  upgradeButton->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::DelayTime::create(15),
                               engine::ScaleTo::create(0.4f, 1.2f * fryvale::scaleX, 1.2f * fryvale::scaleY),
                               engine::ScaleTo::create(0.4f, fryvale::scaleX, fryvale::scaleY))));

  walletBack = engine::Sprite::create("coin_back.png");
  walletBack->setPosition(designPoint(890, 720));
  walletBack->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(walletBack, 0);

  COINS = store.getInt(keys::globleCoin);
  walletLabel = engine::Label::create(engine::format("%d", COINS), "BRLNSB_0.TTF", 30, engine::TextAlign::Center);
  walletLabel->setPosition(designPoint(910, 715));
  walletLabel->setScale(fryvale::scaleX, fryvale::scaleY);
  walletLabel->setTextColor(engine::Color4B{255, 255, 255, 255});
  walletLabel->enableOutline(engine::Color4B{255, 255, 255, 255}, 1.3f);
  addChild(walletLabel, 10);
}

// The button stays hidden until showLevel places it. Number and stars are its children, so they
// move and shrink with it, and their positions are in the button's own units, not design
// coordinates.
void LevelScene::buildLevelButton(int i) {
  auto& store = engine::Director::instance().store();

  auto* button = engine::Sprite::create("level.png");
  button->setScale(0, fryvale::scaleY);
  button->setPosition(kParkingPoint);
  addChild(button, 0);
  button->setOpacity(kLockedOpacity);
  levelButton[i] = button;

  globleStar[i] = store.getInt(keys::starKey(i));

  const engine::Color4B yellow{255, 255, 0, 255};
  auto* number = engine::Label::create(engine::format("%d", i + 1), "Futura XBlk BT Extra Black", 35,
                                       engine::TextAlign::Center);
  number->setPosition(85, 50);
  number->setTextColor(yellow);
  number->enableOutline(yellow, 2);
  button->addChild(number);
  levelNumber[i] = number;

  // Stars light from the left: with globleStar[i] at 2, k = 0 and 1 are lit and the right one
  // stays dark. The lit picture lies at the same place as the dark one, so only its visibility
  // depends on the count.
  for (int k = 0; k < 3; ++k) {
    // The middle star sits higher and larger.
    engine::Vec2 at = k == 1 ? engine::Vec2(83, 122) : engine::Vec2(38.0f + 45.0f * k, 100);
    float scale = k == 1 ? 1.0f : 0.9f;
    auto* back = engine::Sprite::create("level_star_back.png");
    back->setPosition(at);
    back->setScale(scale);
    button->addChild(back);
    levelStarBack[i][k] = back;
    auto* lit = engine::Sprite::create("level_star_up.png");
    lit->setPosition(at);
    lit->setScale(scale);
    lit->setVisible(k < globleStar[i]);
    button->addChild(lit);
    levelStar[i][k] = lit;
  }

  // A level opens by the score of the one before it, and the bar rises with the index: level 2 (i
  // = 1) needs more than 80 on level 1, level 6 (i = 5) more than 120 on level 5. Exactly 80 keeps
  // level 2 locked. Index 0 has no predecessor, so init opens it.
  if (i >= 1 && store.getInt(keys::levelScoreKey(i - 1)) > 70 + 10 * i) button->setOpacity(kPlayableOpacity);
}

void LevelScene::setPageButtons() {
  if (pageStart == 0) {
    prevPageButton->setOpacity(kInactiveOpacity);
  } else if (pageStart == kLastPageStart) {
    nextPageButton->setOpacity(kInactiveOpacity);
  } else {
    prevPageButton->setOpacity(255);
    nextPageButton->setOpacity(255);
  }
}

// Five to a row: slot 7 gives x = 163 + 175 * 2 = 513 and y = 309, the lower row. Only the
// horizontal scale is restored, as the vertical one is set when the button is built and hideLevel
// leaves it alone.
void LevelScene::showLevel(int level, int slot) {
  float x = 163.0f + 175.0f * static_cast<float>(slot % 5);
  float y = slot < 5 ? 499.0f : 309.0f;
  levelButton[level]->setPosition(designPoint(x, y));
  levelButton[level]->setScaleX(fryvale::scaleX);
}

void LevelScene::hideLevel(int level) {
  levelButton[level]->setPosition(kParkingPoint);
  levelButton[level]->setScaleX(0);
}

// The tests form one chain, so a touch does at most one thing, and the level buttons are tried
// last. The shop button has no idle test: its endless pulse is always a running action, so such a
// test would never pass.
bool LevelScene::onTouchBegan(engine::Touch* touch) {
  touchPoint = touchInLayer(*this, *touch);
  if (buttonHit(backButton, touchPoint) && backButton->numberOfRunningActions() == 0) {
    goBack();
  } else if (buttonHit(upgradeButton, touchPoint)) {
    openShop();
  } else if (buttonHit(prevPageButton, touchPoint) &&
             prevPageButton->opacity() != kInactiveOpacity && pageButtonsIdle()) {
    previousPage();
  } else if (buttonHit(nextPageButton, touchPoint) &&
             nextPageButton->opacity() != kInactiveOpacity && pageButtonsIdle()) {
    nextPage();
  } else {
    // Opacity tells an open level from a locked one, and the width tells a button at rest from a
    // hidden one. The exact comparison works because showLevel assigns this very value.
    for (int i = pageStart; i < pageStart + kPerPage; ++i) {
      engine::Sprite* button = levelButton[i];
      if (buttonHit(button, touchPoint) && button->numberOfRunningActions() == 0 &&
          button->opacity() == kPlayableOpacity && button->scaleX() == fryvale::scaleX) {
        chooseLevel(i);
        break;
      }
    }
  }
  return true;
}

// Both buttons must be at rest, so an animation on one also holds off the other.
bool LevelScene::pageButtonsIdle() const {
  return prevPageButton->numberOfRunningActions() == 0 && nextPageButton->numberOfRunningActions() == 0;
}

void LevelScene::goBack() {
  setTouchSwitch(false);
  pressButton(backButton, scaleXY, scaleXY);
  clickedSound();
  showMainScreen(1.0f);
}

void LevelScene::openShop() {
  setTouchSwitch(false);
  clickedSound();
  globleKitchen = 1;
  pressButton(upgradeButton, fryvale::scaleX, fryvale::scaleY);
  showKitchenUpgrade(1.0f);
}

void LevelScene::previousPage() {
  clickedSound();
  pressButton(prevPageButton, scaleXY, scaleXY);
  if (pageStart < kPerPage) return;
  // The page to be shown must still be hidden and the current one at full width, judged by the
  // first button of each. With pageStart 20 these are buttons 10 and 20.
  if (levelButton[pageStart - kPerPage]->scaleX() != 0 || levelButton[pageStart]->scaleX() != fryvale::scaleX) return;
  pageStart -= kPerPage;
  prevPageButton->setOpacity(255);
  nextPageButton->setOpacity(255);
  if (pageStart == 0) prevPageButton->setOpacity(kInactiveOpacity);
  // pageStart has already moved back, so the first ten of this span are the new page and the next
  // ten the old one: going from 20 to 10 shows indexes 10 to 19 and hides 20 to 29.
  for (int i = pageStart; i < pageStart + 2 * kPerPage; ++i) {
    if (i < pageStart + kPerPage) {
      showLevel(i, i - pageStart);
    } else {
      hideLevel(i);
    }
  }
}

void LevelScene::nextPage() {
  clickedSound();
  pressButton(nextPageButton, scaleXY, scaleXY);
  if (pageStart > kLastPageStart - kPerPage) return;
  if (levelButton[pageStart + kPerPage]->scaleX() != 0 || levelButton[pageStart]->scaleX() != fryvale::scaleX) return;
  prevPageButton->setOpacity(255);
  nextPageButton->setOpacity(255);
  // Here pageStart still names the old page, the reverse of previousPage: from 10, indexes 10 to
  // 19 are hidden and 20 to 29 shown, index 23 in slot 23 - 10 - 10 = 3. It may move on only after
  // the loop.
  for (int i = pageStart; i < pageStart + 2 * kPerPage; ++i) {
    if (i < pageStart + kPerPage) {
      hideLevel(i);
    } else {
      showLevel(i, i - pageStart - kPerPage);
    }
  }
  pageStart += kPerPage;
  if (pageStart == kLastPageStart) {
    nextPageButton->setOpacity(kInactiveOpacity);
    prevPageButton->setOpacity(255);
  }
}

void LevelScene::chooseLevel(int level) {
  engine::Sprite* button = levelButton[level];
  sparkle->setPosition(button->position());
  sparkle->resetSystem();
  engine::Director::instance().audio().playEffect("Button Tap.wav", false, 1.0f, 0.0f, 1.0f);
  button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f * fryvale::scaleX, fryvale::scaleY),
                                             engine::ScaleTo::create(0.1f, fryvale::scaleX, fryvale::scaleY),
                                             engine::DelayTime::create(2)));
  whichLevel = level;
  setTouchSwitch(false);
  scheduleOnce(&LevelScene::playLvl, 1.0f);
}

void LevelScene::playLvl(float) { showPlayArea(1.0f); }

void LevelScene::onTouchMoved(engine::Touch* touch) { touchPoint = touchInLayer(*this, *touch); }

void LevelScene::onTouchEnded(engine::Touch* touch) { touchPoint = touchInLayer(*this, *touch); }

// The back key cuts straight to the title, without the one-second fade of goBack.
void LevelScene::onKeyReleased(int keyCode) {
  if (keyCode != engine::kKeyBack) return;
  setBackKeySwitch(false);
  showMainScreen(kCut);
}

void LevelScene::clickedSound() { playClickedSound(); }

void LevelScene::inspectFields(engine::Inspector& out) const {
  out.field("screenBg", screenBg);
  out.field("levelPanel", levelPanel);
  out.field("backButton", backButton);
  out.field("nextPageButton", nextPageButton);
  out.field("prevPageButton", prevPageButton);
  out.field("upgradeButton", upgradeButton);
  out.field("walletBack", walletBack);
  out.field("levelNumber", levelNumber);
  out.field("walletLabel", walletLabel);
  out.field("levelButton", levelButton);
  out.field("levelStarBack", levelStarBack);
  out.field("levelStar", levelStar);
  out.field("sparkle", sparkle);
  out.field("pageStart", pageStart);
  out.field("keyListener", keyListener);
  out.field("touchListener", touchListener);
  out.field("touchPoint", touchPoint);
}

}  // namespace fryvale
