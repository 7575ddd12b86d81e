// The cola dispenser's fill of its glasses. The deep fryer's run comes with
// the touch handling that starts it.
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/save_keys.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"

namespace fryvale {

void PlayArea::funSoda(float) {
  // The pouring sound plays on every run, also when nothing is empty.
  engine::Director::instance().audio().playEffect("cokeSFX.mp3", false, 1.0f, 0.0f, 1.0f);

  const int outlets = layout::storedInt(keys::globleSodaMachine);
  if (!layout::countInRange(outlets, 3)) return;
  bool anyEmpty = false;
  for (int j = 0; j < outlets; ++j) anyEmpty = anyEmpty || glassLiquid[j]->opacity() == 0;
  if (!anyEmpty) return;
  for (int j = 0; j < outlets; ++j) {
    if (glassLiquid[j]->opacity() == 0) fillGlass(j);
  }
}

// The liquid is full after 5 s, but the glass can only be taken once the
// stream has stopped, 6.9 s after the fill began.
void PlayArea::fillGlass(int j) {
  cokeStream[j]->stopAllActions();
  std::vector<std::string> frames;
  for (int f = 1; f <= 8; ++f) frames.push_back(engine::format("coke_ani_%d.png", f));
  cokeStreamAnim[j] = engine::Animation::create(frames, 0.2f);
  cokeStreamAction[j] = engine::keep(engine::Animate::create(cokeStreamAnim[j]));

  glassLiquid[j]->setOpacity(1);
  glassLiquid[j]->runAction(engine::FadeTo::create(5.0f, 255));

  cokeStream[j]->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeIn::create(0.1f),
                               engine::Repeat::create(cokeStreamAction[j].get(), 4), engine::FadeOut::create(0.1f)));
}

}  // namespace fryvale
