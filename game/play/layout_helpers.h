#pragma once
// Small helpers shared by the play area's station files: reading the upgrade
// keys, placing by design coordinates, parking, and the standard scale.
#include <string>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/save_store.h"
#include "engine/sprite.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/kitchen_places.h"

namespace fryvale::layout {

inline int storedInt(const char* key) { return engine::Director::instance().store().getInt(key); }
inline bool storedFlag(const char* key) { return engine::Director::instance().store().getBool(key); }
// Every way out of a level but the back key remembers it for the level select.
inline void saveCurrentLevel() {
  auto& store = engine::Director::instance().store();
  store.setInt(keys::currentLevel, whichLevel);
  store.flush();
}

inline void standardScale(engine::Node* n) { n->setScale(scaleX, scaleY); }
// Unit i of a row (pans, warmer slots) is drawn this much of full size.
inline float unitShrink(int i) { return 1.0f - 0.1f * static_cast<float>(i); }
// The standard scale shrunk by factor (pans, assemblies and warmer food further back).
inline void shrunkScale(engine::Node* n, float factor) { n->setScale(scaleX * factor, scaleY * factor); }
inline void place(engine::Node* n, float x, float y) { n->setPosition(designPoint(x, y)); }
inline void park(engine::Node* n) { n->setPosition(kParkingPoint); }
inline bool isParked(const engine::Node* n) { return n->position() == kParkingPoint; }

inline engine::Vec2 windowPoint(DesignPoint p) { return designPoint(p.x, p.y); }
inline void place(engine::Node* n, DesignPoint p) { place(n, p.x, p.y); }

// A new sprite with the standard scale, waiting at the parking point.
inline engine::Sprite* parkedSprite(const std::string& picture) {
  auto* s = engine::Sprite::create(picture);
  park(s);
  standardScale(s);
  return s;
}

// The pop of stars, result numbers and buttons: after a wait, at once three
// times the given scale, then back to it in 0.1 s.
inline void popAfter(engine::Node* n, float wait, float sx, float sy) {
  n->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::ScaleTo::create(0, 3 * sx, 3 * sy),
                                        engine::ScaleTo::create(0.1f, sx, sy)));
}

// True when a count read from the store is one of the counts its station
// knows; any other value places no unit of that station.
inline bool countInRange(int count, int highest) { return count >= 1 && count <= highest; }

// How many units of a station stand in the kitchen: the stored count when
// the station knows it, otherwise none. Loops over units use this, never the
// raw stored value, so a bad save cannot index past a station's arrays.
inline int unitsPlaced(const char* key, int highest) {
  const int n = storedInt(key);
  return countInRange(n, highest) ? n : 0;
}

}  // namespace fryvale::layout
