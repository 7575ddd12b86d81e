// The HUD of the play area made at creation: the top status row, the served
// counter and the level-start popup that slides through during the first
// five seconds; the two click sounds.
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/clicked_sound.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/layout_helpers.h"
#include "game/play/level_target.h"
#include "game/play/play_area.h"
#include "game/play/run_helpers.h"

namespace fryvale {

namespace {

constexpr const char* kNumberFont = "Futura XBlk BT Extra Black";
constexpr const char* kWalletFont = "BRLNSB_0.TTF";
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kOrange{255, 140, 0, 255};

// The label comes back unplaced, unscaled and without a parent; the caller does all three. Every
// caller here passes one colour for both text and outline, so the outline reads as thicker digits,
// not as a rim.
engine::Label* makeLabel(const std::string& text, const char* font, float size, engine::Color4B textColor,
                         engine::Color4B outline, float outlineWidth) {
  auto* label = engine::Label::create(text, font, size, engine::TextAlign::Center);
  label->setTextColor(textColor);
  label->enableOutline(outline, outlineWidth);
  return label;
}

// A bar that fills from its mid point along rate.
engine::BarIndicator* makeBar(const char* picture, engine::Vec2 rate, float percent) {
  // With the midpoint at the left end and a rate of {1, 0}, only the width follows the percentage:
  // at 50 the left half of the picture shows at full height.
  auto* bar = engine::BarIndicator::create(engine::Sprite::create(picture));
  bar->setKind(engine::BarIndicator::Kind::Bar);
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate(rate);
  bar->setPercentage(percent);
  return bar;
}

// The level number sits further right the more digits it has.
float levelNumberX(int level) {
  // The level counts from 0 but the popup prints level + 1, so the limits sit one below the change
  // of digits: level 8 prints "9" and stays at 370, level 9 prints "10" and moves to 380.
  if (level <= 8) return 370;
  if (level <= 98) return 380;
  if (level <= 998) return 390;
  return 400;
}

}  // namespace

void PlayArea::buildSparkle() {
  sparkle = engine::ParticleEmitter::create("right.plist");
  layout::standardScale(sparkle);
  addChild(sparkle, 50);
  // Stopped at once, so building the play area leaves the emitter idle.
  sparkle->stopSystem();
}

void PlayArea::buildTopRow() {
  // Everything made here shares z-order 0, so overlaps rest on the order of the calls: a bar's
  // back is added first, then the bar, then what lies on it.
  auto topSprite = [this](const char* picture, float x, float y) {
    auto* s = engine::Sprite::create(picture);
    layout::place(s, x, y);
    layout::standardScale(s);
    addChild(s, 0);
    return s;
  };

  pauseButton = topSprite("main_menu_button.png", 35, 737);

  // Pulses every 15.8 s to remind the player of the shop.
  upgradeButton = topSprite("upgrade.png", 145, 737);
  // ScaleTo sets an absolute scale, so both targets carry the screen factors; a bare 1.2 and 1
  // would lose the fit to the screen after the first pulse.
  upgradeButton->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::DelayTime::create(15), engine::ScaleTo::create(0.4f, 1.2f * fryvale::scaleX, 1.2f * fryvale::scaleY),
                               engine::ScaleTo::create(0.4f, fryvale::scaleX, fryvale::scaleY))));

  timeBarBack = topSprite("time_progressbar_back.png", 354.74f, 737);

  // Full at the left end, shrinking towards it.
  timeBar = makeBar("time_progressbar_up.png", {1, 0}, 100);
  layout::place(timeBar, 399.81f, 734.93f);
  layout::standardScale(timeBar);
  addChild(timeBar, 0);

  // Starts at the level's whole time, matching the full bar.
  timeLabel = makeLabel(engine::format("%d", levelSeconds()), kNumberFont, 25, kWhite, kWhite, 1.4f);
  layout::place(timeLabel, 370, 734);
  layout::standardScale(timeLabel);
  addChild(timeLabel, 0);

  timeArrow = topSprite("arrow.png", 465, 715.96f);
  coinBarBack = topSprite("coin_progress_bar_back.png", 632.95f, 737);

  coinBar = makeBar("coin_progress_bar_up.png", {1, 0}, 0);
  layout::place(coinBar, 655, 737);
  layout::standardScale(coinBar);
  addChild(coinBar, 0);

  coinBarIcon = topSprite("coin_2.png", 523.02f, 738.33f);

  // The count, the "00" text and the empty coin bar are three separate starting values; change
  // them together.
  levelCoins = 0;
  scoreLabel = makeLabel("00", kNumberFont, 20, kWhite, kWhite, 1.4f);
  layout::place(scoreLabel, 573.88f, 737);
  layout::standardScale(scoreLabel);
  addChild(scoreLabel, 0);

  walletBack = topSprite("coin_back.png", 890, 740);

  // Loaded before the label is made, because the label's text is formatted from COINS.
  COINS = layout::storedInt(keys::globleCoin);
  walletLabel = makeLabel(engine::format("%d", COINS), kWalletFont, 30, kWhite, kWhite, 1.3f);
  layout::place(walletLabel, 910, 735);
  layout::standardScale(walletLabel);
  addChild(walletLabel, 10);

  for (int k = 0; k < 3; ++k) {
    starSlot[k] = topSprite("star_1.png", 660.0f + 50.0f * k, 729.9f);
    starLit[k] = topSprite("star_2.png", 660.0f + 50.0f * k, 729.9f);
    // The lit star lies exactly over its empty slot and is hidden by scale, not by opacity or
    // visibility. This must follow topSprite, which sets the standard scale.
    starLit[k]->setScale(0, 0);
  }
}

void PlayArea::buildServedLabel() {
  servedLabel = makeLabel(engine::format("%d", 0), kNumberFont, 22, kWhite, kWhite, 1.4f);
  layout::place(servedLabel, 265, 737);
  layout::standardScale(servedLabel);
  addChild(servedLabel, 0);
}

// Slides in at 1 s and out by 5 s, when play begins; nothing skips it.
void PlayArea::buildStartPopup() {
  startPopup = engine::Sprite::create("level_start_pop.png");
  layout::place(startPopup, -500, 384);
  layout::standardScale(startPopup);
  addChild(startPopup, 100);

  // Children of the popup: its own unscaled coordinates.
  startTitle = engine::Sprite::create("start_level.png");
  startTitle->setPosition(250, 388.46f);
  startPopup->addChild(startTitle, 0);

  // Only the popup gets the standard scale; its children inherit it and would be scaled twice if
  // given their own.
  levelNumberLabel = makeLabel(engine::format("%d", whichLevel + 1), kNumberFont, 55, kOrange, kOrange, 3);
  levelNumberLabel->setPosition(levelNumberX(whichLevel), 390);
  startPopup->addChild(levelNumberLabel, 0);

  targetLabel = makeLabel(engine::format("%d", levelTarget()), kNumberFont, 80, kWhite, kWhite, 2);
  targetLabel->setPosition(300.91f, 253.57f);
  startPopup->addChild(targetLabel, 0);

  // Centred from 1.2 s to 4.8 s and off the right edge at 1 + 0.2 + 3.6 + 0.2 = 5 s. MoveTo gets
  // its targets through designPoint, since these are design coordinates. The popup is not removed
  // afterwards, it just rests off screen.
  startPopup->runAction(engine::Sequence::create(
      engine::DelayTime::create(1), engine::MoveTo::create(0.2f, designPoint(512, 384)), engine::DelayTime::create(3.6f),
      engine::MoveTo::create(0.2f, designPoint(1600, 384))));
}

void PlayArea::clickedSound() { playClickedSound(); }

void PlayArea::tapSound() { runs::playSound("tap.mp3"); }

}  // namespace fryvale
