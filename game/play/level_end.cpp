// The end of the level: the result popup with its stars, numbers and
// buttons, the saves of the result, and the ways on from it.
#include "engine/action.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/int_range.h"
#include "game/app/save_keys.h"
#include "game/app/screen_door.h"
#include "game/play/layout_helpers.h"
#include "game/play/level_target.h"
#include "game/play/play_area.h"
#include "game/play/run_helpers.h"

namespace fryvale {

namespace {

constexpr const char* kResultFont = "Futura XBlk BT Extra Black";
constexpr int kLastLevel = 999;

engine::Label* resultLabel(int value, engine::Color4B color) {
  auto* label = engine::Label::create(engine::format("%d", value), kResultFont, 50, engine::TextAlign::Center);
  label->setTextColor(color);
  label->enableOutline({255, 255, 255, 255}, 2);
  label->setScale(0, 0);
  return label;
}

}  // namespace

// Two seconds after the clock ran out. The stars, the best score and the
// balance are written first and committed by one flush after the balance,
// so a level's result is kept whole or not at all.
void PlayArea::LevelCompleted(float) {
  auto& director = engine::Director::instance();
  auto& store = director.store();
  runs::playSound("cheer.mp3");
  setBackKeySwitch(false);
  DemoClass::ApplovinFullScreenAds();

  buildResultPanel();
  buildResultStars();

  if (starLit[2]->scaleX() == fryvale::scaleX) {
    resultStars = 3;
  } else if (starLit[1]->scaleX() == fryvale::scaleX) {
    resultStars = 2;
  } else if (levelScore > levelTarget()) {
    resultStars = 1;
  }
  if (resultStars > 0) {
    if (store.getInt(keys::starKey(whichLevel)) < resultStars) store.setInt(keys::starKey(whichLevel), resultStars);
    for (int k = 0; k < resultStars; ++k) {
      layout::popAfter(resultStar[k], static_cast<float>(k + 2) * 0.4f, fryvale::scaleX, fryvale::scaleY);
    }
  }

  // Penalties can take the score below zero; it then counts as nothing.
  if (levelScore <= 0) {
    levelCoins = 0;
    tipCoins = 0;
    levelScore = 0;
  }
  if (store.getInt(keys::levelScoreKey(whichLevel)) < levelScore) store.setInt(keys::levelScoreKey(whichLevel), levelScore);

  buildResultLabels();
  buildResultVerdict();

  COINS = saturatingAdd(store.getInt(keys::globleCoin), levelScore);
  store.setInt(keys::globleCoin, COINS);
  store.flush();

  buildResultWallet();
  buildResultButtons();
}

void PlayArea::buildResultPanel() {
  resultShade = engine::Sprite::create("bg_popup.png");
  layout::place(resultShade, 512, 384);
  layout::standardScale(resultShade);
  addChild(resultShade, 1000);

  resultPanel = engine::Sprite::create("level_complete_pop.png");
  layout::place(resultPanel, 512, 414);
  layout::standardScale(resultPanel);
  addChild(resultPanel, 1000);
}

// The middle star is the big one.
void PlayArea::buildResultStars() {
  for (int k = 0; k < 3; ++k) {
    const float x = 372.0f + 140.0f * static_cast<float>(k);
    resultStarBack[k] = engine::Sprite::create(k == 1 ? "middle_star_back.png" : "small_star_back.png");
    layout::place(resultStarBack[k], x, 670);
    layout::standardScale(resultStarBack[k]);
    addChild(resultStarBack[k], 1500);

    resultStar[k] = engine::Sprite::create(k == 1 ? "middle_star_up.png" : "small_star_up.png");
    layout::place(resultStar[k], x, 670);
    resultStar[k]->setScale(0, 0);
    addChild(resultStar[k], 1500);
  }
}

// The numbers pop one after another, 0.4 s apart.
void PlayArea::buildResultLabels() {
  struct Row {
    engine::Label** label;
    int value;
    float x, y, wait;
  };
  const Row rows[] = {
      {&resultCoinsLabel, levelCoins, 183, 446, 2.0f},       {&resultTipsLabel, tipCoins, 404, 446, 2.4f},
      {&resultServedLabel, servedCustomers, 667, 391, 2.8f}, {&resultLostLabel, lostCustomers, 840, 391, 3.2f},
      {&resultScoreLabel, levelScore, 800, 287, 3.6f},
  };
  for (const Row& row : rows) {
    *row.label = resultLabel(row.value, {255, 255, 255, 255});
    layout::place(*row.label, row.x, row.y);
    addChild(*row.label, 2000);
    layout::popAfter(*row.label, row.wait, fryvale::scaleX, fryvale::scaleY);
  }
}

// The balance as saved, so the player sees what the store now holds.
void PlayArea::buildResultWallet() {
  resultWalletLabel = resultLabel(engine::Director::instance().store().getInt(keys::globleCoin), {255, 150, 50, 255});
  layout::place(resultWalletLabel, 800, 222);
  addChild(resultWalletLabel, 2000);
  layout::popAfter(resultWalletLabel, 4.0f, fryvale::scaleXY, fryvale::scaleXY);
}

void PlayArea::buildResultButtons() {
  resultHomeButton = engine::MenuItemImage::create(
      "level_complete_menu_button.png", "level_complete_menu_button.png", [this](engine::Node*) { goHome(); },
      "goHome");
  resultRestartButton = engine::MenuItemImage::create(
      "level_complete_reload_button.png", "level_complete_reload_button.png", [this](engine::Node*) { Restart(); },
      "Restart");
  resultNextButton = engine::MenuItemImage::create(
      "next_button.png", "next_button.png", [this](engine::Node*) { goNext(); }, "goNext");

  const struct {
    engine::MenuItemImage* button;
    float x, wait;
  } rows[] = {{resultHomeButton, 715, 4.4f}, {resultRestartButton, 815, 4.8f}, {resultNextButton, 915, 5.2f}};
  for (const auto& row : rows) {
    layout::place(row.button, row.x, 150);
    row.button->setScale(0, 0);
    layout::popAfter(row.button, row.wait, fryvale::scaleXY, fryvale::scaleXY);
  }

  // At the window origin, so the items' places count as window points.
  resultMenu = engine::Menu::create(resultHomeButton, resultRestartButton, resultNextButton);
  resultMenu->setPosition(0, 0);
  addChild(resultMenu, 2500);
}

void PlayArea::goHome() {
  auto& director = engine::Director::instance();
  director.resume();
  setTouchSwitch(false);
  clickedSound();
  for (engine::Node* button : {resultHomeButton, resultRestartButton, resultNextButton}) button->setScale(0);
  layout::saveCurrentLevel();
  showLevelSelect(1.0f);
}

// Every counter starts again from zero in a brand-new play area, with a new
// draw of customers.
void PlayArea::Restart() {
  auto& director = engine::Director::instance();
  director.resume();
  layout::saveCurrentLevel();
  clickedSound();
  showPlayArea(1.0f);
}

// On to the next level only above the target; otherwise this level again.
void PlayArea::goNext() {
  auto& director = engine::Director::instance();
  clickedSound();
  if (whichLevel == kLastLevel) {
    showLevelSelect(1.0f);
    return;
  }
  if (director.store().getInt(keys::levelScoreKey(whichLevel)) > levelTarget()) {
    whichLevel += 1;
    layout::saveCurrentLevel();
    showLevelSelect(1.0f);
    return;
  }
  layout::saveCurrentLevel();
  showPlayArea(1.0f);
}

}  // namespace fryvale
