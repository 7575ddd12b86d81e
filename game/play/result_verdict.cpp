// The result popup's verdict: where the score stands against the level's
// target, so a failed level never reads as a success.
#include "game/play/result_verdict.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/player_aids.h"
#include "game/play/layout_helpers.h"
#include "game/play/level_target.h"
#include "game/play/play_area.h"

namespace fryvale {
namespace {

constexpr const char* kVerdictFont = "Futura XBlk BT Extra Black";
constexpr float kVerdictSize = 26;
// Over the meal in the panel's lower left box.
constexpr DesignPoint kVerdictPlace{312, 346};
// With the score, which pops at the same moment.
constexpr float kVerdictWait = 3.6f;
// Among the result's numbers.
constexpr int kVerdictZOrder = 2000;
constexpr engine::Color4B kPassedColour{46, 140, 40, 255};
constexpr engine::Color4B kFailedColour{210, 52, 34, 255};

}  // namespace

// Passed means above the target: what lights the first star and opens the
// next level.
std::string resultVerdictText(int score, int target) {
  return engine::format("TARGET %d \u00b7 %s", target, score > target ? "PASSED" : "TRY AGAIN");
}

void PlayArea::buildResultVerdict() {
  if (!playerAids().notices) return;
  const bool passed = levelScore > levelTarget();
  resultVerdictLabel = engine::Label::create(resultVerdictText(levelScore, levelTarget()), kVerdictFont, kVerdictSize,
                                             engine::TextAlign::Center);
  resultVerdictLabel->setTextColor(passed ? kPassedColour : kFailedColour);
  resultVerdictLabel->enableOutline({255, 255, 255, 255}, 2);
  resultVerdictLabel->setScale(0, 0);
  layout::place(resultVerdictLabel, kVerdictPlace);
  addChild(resultVerdictLabel, kVerdictZOrder);
  layout::popAfter(resultVerdictLabel, kVerdictWait, fryvale::scaleX, fryvale::scaleY);
}

}  // namespace fryvale
