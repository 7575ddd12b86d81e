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

engine::Animate* frames(const std::vector<std::string>& pictures, float perFrame) {
  return engine::Animate::create(engine::Animation::create(pictures, perFrame));
}

// The machine's own parts: two pictures, seven times after a short wait.
engine::Action* runMachineParts(engine::Sprite* moving, engine::Animate* anim) {
  return moving->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::Repeat::create(anim, 7)));
}

// The item jumps to the chute's top, then slides down while it grows and
// cooks; it is ready once it has reached the out point.
engine::Action* runChute(engine::Sprite* item, engine::Animate* anim, engine::Vec2 in, engine::Vec2 out, float fromScale,
                         float toScale) {
  return item->runAction(engine::Sequence::create(
      engine::MoveTo::create(0, in), engine::ScaleTo::create(0, fromScale * fryvale::scaleX, fromScale * fryvale::scaleY),
      engine::Spawn::create(anim, engine::MoveTo::create(5.2f, out),
                            engine::ScaleTo::create(5.2f, toScale * fryvale::scaleX, toScale * fryvale::scaleY))));
}

}  // namespace

void PlayArea::fryBeefFun() {
  engine::Director::instance().audio().playEffect("fry.mp3", false, 1.0f, 0.0f, 1.0f);

  fryMachineBeefAnim = frames({"machine_ani_beef_1.png", "machine_ani_beef_2.png"}, 0.4f);
  fryMachineBeefAction = runMachineParts(fryMachineBeef, fryMachineBeefAnim);

  // No stage 2: the patty shows raw for its first 2.6 s.
  const int set = layout::storedInt(keys::globleBeef);
  std::vector<std::string> stages;
  for (int stage : {1, 1, 3, 4, 5}) stages.push_back(engine::format("beef_%d_%d.png", set, stage));
  machineBeefAnim = frames(stages, 1.3f);
  machineBeefAction = runChute(machineBeef, machineBeefAnim, machineBeefIn, machineBeefOut, 0.6f, 1.0f);
}

void PlayArea::frySausageFun() {
  engine::Director::instance().audio().playEffect("sausage.mp3", false, 1.0f, 0.0f, 1.0f);

  fryMachineSausageAnim = frames({"machine_ani_sausage_1.png", "machine_ani_sausage_2.png"}, 0.4f);
  fryMachineSausageAction = runMachineParts(fryMachineSausage, fryMachineSausageAnim);

  const int set = layout::storedInt(keys::globleSausage);
  std::vector<std::string> stages;
  for (int stage : {1, 1, 3, 4}) stages.push_back(engine::format("sausage_%d_%d.png", set, stage));
  machineSausageAnim = frames(stages, 1.3f);
  machineSausageAction = runChute(machineSausage, machineSausageAnim, machineSausageIn, machineSausageOut, 0.5f, 0.8f);
}

}  // namespace fryvale
