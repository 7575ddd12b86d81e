// The fry machine's cycles: one patty, and with hot dogs in the kitchen one
// sausage, always travelling down its chute. Cooking on the pans and the
// burn steps come with the touch handling that starts them.
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"

namespace fryvale {

namespace {

engine::ActionRef<engine::Animate> animateOf(const engine::AnimationRef& animation) {
  return engine::keep(engine::Animate::create(animation));
}

// The machine's own parts: two pictures, seven times after a short wait.
void runMachineParts(engine::Sprite* moving, engine::Animate* anim) {
  moving->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::Repeat::create(anim, 7)));
}

// The item jumps to the chute's top, then slides down while it grows and
// cooks; it is ready once it has reached the out point.
void runChute(engine::Sprite* item, engine::Animate* anim, engine::Vec2 in, engine::Vec2 out, float fromScale,
              float toScale) {
  item->runAction(engine::Sequence::create(
      engine::MoveTo::create(0, in), engine::ScaleTo::create(0, fromScale * fryvale::scaleX, fromScale * fryvale::scaleY),
      engine::Spawn::create(anim, engine::MoveTo::create(5.2f, out),
                            engine::ScaleTo::create(5.2f, toScale * fryvale::scaleX, toScale * fryvale::scaleY))));
}

}  // namespace

void PlayArea::fryBeefFun() {
  engine::Director::instance().audio().playEffect("fry.mp3", false, 1.0f, 0.0f, 1.0f);

  fryMachineBeefAnim = engine::Animation::create({"machine_ani_beef_1.png", "machine_ani_beef_2.png"}, 0.4f);
  fryMachineBeefAction = animateOf(fryMachineBeefAnim);
  runMachineParts(fryMachineBeef, fryMachineBeefAction.get());

  // No stage 2: the patty shows raw for its first 2.6 s.
  const int set = layout::storedInt(keys::globleBeef);
  std::vector<std::string> stages;
  for (int stage : {1, 1, 3, 4, 5}) stages.push_back(engine::format("beef_%d_%d.png", set, stage));
  machineBeefAnim = engine::Animation::create(stages, 1.3f);
  machineBeefAction = animateOf(machineBeefAnim);
  runChute(machineBeef, machineBeefAction.get(), machineBeefIn, machineBeefOut, 0.6f, 1.0f);
}

void PlayArea::frySausageFun() {
  engine::Director::instance().audio().playEffect("sausage.mp3", false, 1.0f, 0.0f, 1.0f);

  fryMachineSausageAnim = engine::Animation::create({"machine_ani_sausage_1.png", "machine_ani_sausage_2.png"}, 0.4f);
  fryMachineSausageAction = animateOf(fryMachineSausageAnim);
  runMachineParts(fryMachineSausage, fryMachineSausageAction.get());

  const int set = layout::storedInt(keys::globleSausage);
  std::vector<std::string> stages;
  for (int stage : {1, 1, 3, 4}) stages.push_back(engine::format("sausage_%d_%d.png", set, stage));
  machineSausageAnim = engine::Animation::create(stages, 1.3f);
  machineSausageAction = animateOf(machineSausageAnim);
  runChute(machineSausage, machineSausageAction.get(), machineSausageIn, machineSausageOut, 0.5f, 0.8f);
}

}  // namespace fryvale
