#pragma once
// How every screen is made and hears its input, in one place.
#include "engine/director.h"
#include "engine/events.h"
#include "engine/scene.h"

namespace fryvale {

// The fresh, zero-initialised screen after its set-up, handed to the engine
// (freed at the end of the frame unless a scene takes it); null when the
// set-up fails.
template <class Screen>
Screen* createScreen(Screen* screen) {
  if (!screen->init()) {
    delete screen;
    return nullptr;
  }
  engine::Director::instance().poolNode(screen);
  return screen;
}

// A new scene holding a new screen as its only child.
template <class Screen>
engine::Scene* sceneWithScreen() {
  auto* scene = engine::Scene::create();
  if (auto* screen = Screen::create()) scene->addChild(screen, 0);
  return scene;
}

// The screen's key-released handler, registered with the screen's place in
// the drawing order; the event dispatcher is switched on.
template <class Screen>
engine::KeyListener* listenForKeys(Screen* screen, void (Screen::*released)(int)) {
  auto& events = engine::Director::instance().eventDispatcher();
  auto keys = engine::KeyListener::make();
  keys->onKeyReleased = [screen, released](int code) { (screen->*released)(code); };
  engine::KeyListener* listener = events.addListener(std::move(keys), screen);
  events.setEnabled(true);
  return listener;
}

// The screen's three touch handlers, one touch at a time, not swallowed.
template <class Screen>
engine::TouchListener* listenForTouches(Screen* screen, bool (Screen::*began)(engine::Touch*),
                                        void (Screen::*moved)(engine::Touch*),
                                        void (Screen::*ended)(engine::Touch*)) {
  auto& events = engine::Director::instance().eventDispatcher();
  auto touches = engine::TouchListener::make();
  touches->onTouchBegan = [screen, began](engine::Touch* t) { return (screen->*began)(t); };
  touches->onTouchMoved = [screen, moved](engine::Touch* t) { (screen->*moved)(t); };
  touches->onTouchEnded = [screen, ended](engine::Touch* t) { (screen->*ended)(t); };
  engine::TouchListener* listener = events.addListener(std::move(touches), screen);
  events.setEnabled(true);
  return listener;
}

}  // namespace fryvale
