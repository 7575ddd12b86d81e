/*
 * Builds the title screen and turns its input into three outcomes: the level select, a sound
 * toggle or the end of the application. init starts the music before buildSoundButton sets the
 * volumes, and the build steps add sprites whose endless animations come back to where they
 * started. The global MUSIC holds the sound choice; it is read when the screen is built and
 * flipped by switchSound, which changes volumes and leaves the track running.
 */
#include "game/menus/main_screen.h"

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/inspector.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/button.h"
#include "game/app/clicked_sound.h"
#include "game/app/globals.h"
#include "game/app/screen_door.h"
#include "game/app/screen_making.h"
#include "game/app/save_keys.h"
#include "game/menus/glint_positions.h"

namespace fryvale {

engine::Scene* MainScreen::scene() { return sceneWithScreen<MainScreen>(); }

MainScreen* MainScreen::create() { return createScreen(new MainScreen()); }

bool MainScreen::init() {
  if (!engine::Layer::init()) return false;
  auto& director = engine::Director::instance();

  listenToInput();

  background = engine::Sprite::create("main_screen_bg.png");
  background->setPosition(Winsize.width / 2, Winsize.height / 2);
  background->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(background, 0);

  director.audio().playBackgroundMusic("2home_music.mp3", true);

  buildLogo();
  buildRestaurant();
  buildPlayButton();
  buildSoundButton();
  buildGlints();

  engine::log("Demo_3 : %d", director.store().getInt(keys::globleBurger));
  return true;
}

void MainScreen::listenToInput() {
  setBackKeySwitch(true);
  keyListener = listenForKeys(this, &MainScreen::onKeyReleased);
  touchListener = listenForTouches(this, &MainScreen::onTouchBegan, &MainScreen::onTouchMoved, &MainScreen::onTouchEnded);
  setTouchSwitch(true);
}

// One lap lasts 1.5 + 0.3 + 0.2 + 0.3 + 0.2 = 2.5 s: a rest, a tilt to -3, upright, a tilt to 3,
// upright. It ends at 0 degrees, so the repeat does not jump.
void MainScreen::buildLogo() {
  titleLogo = engine::Sprite::create("grillmoor.png");
  titleLogo->setPosition(designPoint(512, 625));
  titleLogo->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(titleLogo, 0);
  titleLogo->runAction(engine::RepeatForever::create(engine::EaseBounceInOut::create(
      engine::Sequence::create(engine::DelayTime::create(1.5f), engine::RotateTo::create(0.3f, -3),
                               engine::RotateTo::create(0.2f, 0), engine::RotateTo::create(0.3f, 3),
                               engine::RotateTo::create(0.2f, 0)))));
}

// The lap is 2.5 s, the same as the logo's. ScaleTo aims at an absolute scale, so its targets must
// carry scaleX and scaleY; a bare 0.9 would undo the fit to the window.
void MainScreen::buildRestaurant() {
  restaurant = engine::Sprite::create("restaurant.png");
  restaurant->setPosition(designPoint(512, 465));
  restaurant->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(restaurant, 3);
  restaurant->runAction(engine::RepeatForever::create(engine::EaseBounceInOut::create(
      engine::Sequence::create(engine::DelayTime::create(1.5f),
                               engine::ScaleTo::create(0.5f, 0.9f * fryvale::scaleX, 0.9f * fryvale::scaleY),
                               engine::ScaleTo::create(0.5f, fryvale::scaleX, fryvale::scaleY)))));
}

void MainScreen::buildPlayButton() {
  playButton = engine::Sprite::create("main_play_button.png");
  playButton->setPosition(designPoint(512, 270));
  playButton->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(playButton, 0);
  playButton->runAction(engine::RepeatForever::create(engine::EaseBounceInOut::create(
      engine::Sequence::create(engine::DelayTime::create(3),
                               engine::ScaleTo::create(0.5f, 0.9f * fryvale::scaleX, 0.9f * fryvale::scaleY),
                               engine::ScaleTo::create(0.5f, fryvale::scaleX, fryvale::scaleY)))));
}

// The volumes are set from MUSIC each time the screen is built, so a choice of silence also mutes
// the track init has just started. The picture comes from the same flag, which keeps the two in
// step.
void MainScreen::buildSoundButton() {
  auto& audio = engine::Director::instance().audio();
  float volume = MUSIC ? 1.0f : 0.0f;
  soundButton = engine::Sprite::create(MUSIC ? "music_on_button.png" : "music_off_button.png");
  audio.setBackgroundMusicVolume(volume);
  audio.setEffectsVolume(volume);
  soundButton->setPosition(designPoint(742, 215));
  soundButton->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(soundButton, 0);
  // The jump has no displacement, so the button lands where it took off and does not wander over
  // many laps.
  soundButton->runAction(engine::RepeatForever::create(engine::EaseBounceInOut::create(
      engine::Sequence::create(engine::DelayTime::create(3),
                               engine::JumpBy::create(3, engine::Vec2(0, 0), 5 * fryvale::scaleY, 3)))));
}

void MainScreen::buildGlints() {
  auto& random = engine::Director::instance().random();
  // The counter is a member, so it stays at kGlintCount after the loop, and inspectFields reports
  // it. The first 35 glints use one picture, the last 15 the other.
  for (loopCounter = 0; loopCounter < kGlintCount; ++loopCounter) {
    auto* glint = engine::Sprite::create(loopCounter < 35 ? "partical_1.png" : "partical_2.png");
    glint->setScale(fryvale::scaleX, fryvale::scaleY);
    addChild(glint, 2);
    // Each glint gets its own period of 4 to 7 s so they never fall in step.
    float fall = static_cast<float>(random.next() % 4 + 4);
    // Down 150 design units, fade out, back up at once while invisible, fade in: the two moves
    // cancel, so each lap starts from the same place. A draw of 10 gives 10 % 4 + 4 = 6 s of fall,
    // 6.2 s with both fades.
    glint->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(fall, engine::Vec2(0, -150 * fryvale::scaleY)), engine::FadeOut::create(0.1f),
        engine::MoveBy::create(0, engine::Vec2(0, 150 * fryvale::scaleY)), engine::FadeIn::create(0.1f))));
    // kGlintPositions must hold at least kGlintCount entries, as the index is not checked.
    engine::Vec2 at = kGlintPositions[loopCounter];
    glint->setPosition(designPoint(at.x, at.y));
    glints[loopCounter] = glint;
  }
}

bool MainScreen::onTouchBegan(engine::Touch* touch) {
  touchPoint = touchInLayer(*this, *touch);
  if (buttonHit(playButton, touchPoint)) {
    clickedSound();
    // One tap is enough: nothing here listens until the level select is up.
    setTouchSwitch(false);
    pressButton(playButton, fryvale::scaleX, fryvale::scaleY);
    // The 0.3 s wait leaves time for the press to show before newGame starts the fade.
    scheduleOnce(&MainScreen::newGame, 0.3f);
    return true;
  }
  if (buttonHit(soundButton, touchPoint)) {
    pressButton(soundButton, fryvale::scaleX, fryvale::scaleY);
    switchSound();
  }
  return true;
}

// The track plays on in silence and is heard again from wherever it has got to. Picture, flag and
// both volumes must change together, or the button would show the wrong state.
void MainScreen::switchSound() {
  auto& audio = engine::Director::instance().audio();
  if (MUSIC) {
    // Switching off makes no tap; switching on does.
    soundButton->setPicture("music_off_button.png");
    MUSIC = false;
    audio.setBackgroundMusicVolume(0);
    audio.setEffectsVolume(0);
  } else {
    clickedSound();
    soundButton->setPicture("music_on_button.png");
    MUSIC = true;
    audio.setBackgroundMusicVolume(1.0f);
    audio.setEffectsVolume(1.0f);
  }
}

void MainScreen::onTouchMoved(engine::Touch* touch) {
  touchPoint = touchInLayer(*this, *touch);
}

void MainScreen::onTouchEnded(engine::Touch* touch) {
  touchPoint = touchInLayer(*this, *touch);
}

void MainScreen::onKeyReleased(int keyCode) {
  if (keyCode == engine::kKeyBack) engine::Director::instance().end();
}

void MainScreen::newGame(float) { showLevelSelect(1.0f); }

void MainScreen::clickedSound() { playClickedSound(); }

void MainScreen::inspectFields(engine::Inspector& out) const {
  out.field("background", background);
  out.field("titleLogo", titleLogo);
  out.field("restaurant", restaurant);
  out.field("playButton", playButton);
  out.field("soundButton", soundButton);
  out.field("glints", glints);
  out.field("loopCounter", loopCounter);
  out.field("keyListener", keyListener);
  out.field("touchListener", touchListener);
  out.field("touchPoint", touchPoint);
}

}  // namespace fryvale
