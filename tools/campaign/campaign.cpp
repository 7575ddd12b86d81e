/*
 * Launches the game in a sim::Runner, presses through the title screen to the level select and
 * works through the requested levels from there. Each attempt is one cycle: a save image,
 * shopping, starting the level, play up to the result popup, a second image checked against the
 * first, then a button back to the level select, where the next cycle has to begin. The steps
 * share result_: a step that fails leaves its reason there and returns false, which ends the loop
 * with the rows gathered so far.
 */
#include "tools/campaign/campaign.h"

#include <cstdio>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/save_store.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/menus/level_scene.h"
#include "tools/campaign/invariants.h"
#include "tools/campaign/save_image.h"
#include "tools/campaign/screen_pilot.h"
#include "tools/campaign/shop_order.h"
#include "tools/sim/runner.h"

namespace fryvale::campaign {
namespace {

// Fades take 1 s and a level button waits 1 s more; generous bounds so
// that only a stuck screen runs into them.
constexpr double kScreenTimeout = 10;
// After the clock: 2 s to the result popup, 5.2 s until its last button has popped.
constexpr double kResultTimeout = 20;

int balance() { return engine::Director::instance().store().getInt(keys::globleCoin); }

int intField(const autoplay::FieldSnapshot& f, const char* name) { return static_cast<int>(f.number(name)); }

// Good for a single run, because run() and fail() move result_ out to the caller.
class Campaign {
 public:
  Campaign(const CampaignOptions& options, sim::Runner& runner) : options_(options), runner_(runner), pilot_(runner) {}

  CampaignResult run() {
    runner_.run(command(sim::CommandKind::Launch));
    if (!pilot_.waitFor("MainScreen", kScreenTimeout)) return fail("the title screen did not show");
    pilot_.tap(pilot_.look({"playButton"}).node("playButton").pos);
    if (!pilot_.waitFor("LevelScene", kScreenTimeout)) return fail("the play button did not open the level select");
    // Both ends are included: 3 to 5 plays levels 3, 4 and 5. A last level below the first gives
    // no rows and no error.
    for (int level = options_.firstLevel; level <= options_.lastLevel; ++level) {
      if (!playLevel(level)) break;
    }
    return std::move(result_);
  }

 private:
  static sim::Command command(sim::CommandKind kind) {
    sim::Command c;
    c.kind = kind;
    return c;
  }

  CampaignResult fail(const std::string& why) {
    result_.error = why;
    return std::move(result_);
  }
  bool stop(const std::string& why) {
    result_.error = why;
    return false;
  }

  // From the level select: shop, start the level, play it. Passed, the
  // result's next button leads back to the level select; not passed, its
  // home button does, and the level is tried again (after shopping, as a
  // player would), up to the attempts allowed.
  bool playLevel(int level) {
    for (int attempt = 1;; ++attempt) {
      // Taken before the shopping, so that the coins spent there are part of the change being
      // checked; `paid` accounts for them.
      SaveImage before = SaveImage::of(engine::Director::instance().store());
      std::vector<Purchase> bought;
      if (options_.shop && !shop(bought)) return false;
      int paid = 0;
      LevelRow row;
      row.level = level;
      row.attempt = attempt;
      for (const Purchase& p : bought) {
        paid += p.price;
        row.upgrades.push_back(p.title);
      }
      if (!startLevel(level)) return false;
      int refills = 0;
      if (!play(row, refills)) return false;
      SaveImage after = SaveImage::of(engine::Director::instance().store());
      // The check and the save keys count levels from 0, so level 7 on screen goes in as 6. Shop
      // and refill costs are summed: purchases of 150 and two refills at 100 each make 350.
      std::string broken = checkInvariants(before, after, {level - 1, row.score, row.stars, paid + 100 * refills});
      // Stored and reported before a broken invariant stops the campaign, so the offending attempt
      // still has its row.
      result_.rows.push_back(row);
      report(row);
      runner_.forgetReports();
      if (!broken.empty()) return stop("level " + std::to_string(level) + ": " + broken);
      // The next button's own test: the best score saved above the target.
      bool passed = after.getInt(keys::levelScoreKey(level - 1)) > row.target;
      if (!leaveResult(passed ? "resultNextButton" : "resultHomeButton")) return false;
      if (passed) return true;
      // Tested after the attempt, so a limit of 0 still plays the level once.
      if (attempt >= options_.attempts) {
        return stop("level " + std::to_string(level) + " not passed in " + std::to_string(attempt) + " attempts");
      }
    }
  }

  bool shop(std::vector<Purchase>& bought) {
    pilot_.tap(pilot_.look({"upgradeButton"}).node("upgradeButton").pos);
    if (!pilot_.waitFor("KitchenUpgrade", kScreenTimeout)) return stop("the upgrade button did not open the shop");
    std::string error;
    bought = shopGreedily(pilot_, &error);
    if (!error.empty()) return stop(error);
    pilot_.tap(pilot_.look({"backButton"}).node("backButton").pos);
    if (!pilot_.waitFor("LevelScene", kScreenTimeout))
      return stop("the shop's back button did not return to the level select");
    return true;
  }

  // Pages to the level's button and presses it.
  bool startLevel(int level) {
    const std::vector<std::string> fields = {"levelButton", "pageStart", "nextPageButton", "prevPageButton"};
    int index = level - 1;
    for (int presses = 0;; ++presses) {
      autoplay::FieldSnapshot select = pilot_.look(fields);
      autoplay::NodeState button = select.node("levelButton", index);
      // A button at any other scale is treated as not on the current page, and paging goes on.
      if (button.sx == scaleX) {
        if (button.opacity != LevelScene::kPlayableOpacity) return stop("level " + std::to_string(level) + " is locked on the level select");
        pilot_.tap(button.pos);
        if (!pilot_.waitFor("PlayArea", kScreenTimeout))
          return stop("the button of level " + std::to_string(level) + " did not start it");
        return true;
      }
      if (presses > 120) return stop("the level select does not page to level " + std::to_string(level));
      // Both numbers count from 0: for level 25 the index is 24, so a page starting at 0 turns
      // forward and one starting at 40 turns back.
      bool forward = intField(select, "pageStart") < index;
      pilot_.tap(select.node(forward ? "nextPageButton" : "prevPageButton").pos);
      pilot_.wait(0.45);  // the page buttons answer once their press has run
    }
  }

  // The automatic player plays until the result popup's buttons are up.
  bool play(LevelRow& row, int& refills) {
    autoplay::Autoplayer player(options_.player);
    engine::Layer* level = runner_.screen();
    // With 60 s on the clock the limit is 60 + 5 + 20 = 85 s, which is 5100 frames at 60 a second.
    double limit = pilot_.look({"timeLeft"}).number("timeLeft") + 5 + kResultTimeout;
    for (int f = 0; f < limit * 60; ++f) {
      // Compared before the player acts, so that it does not go on playing on a different screen.
      if (runner_.screen() != level) return stop("level " + std::to_string(row.level) + " left its screen during play");
      player.beforeFrame();
      pilot_.frames(1);
      // Looks for the popup every 30 frames, half a second of game time, instead of on each one.
      if (f % 30 == 0 && resultShown()) {
        player.lift();
        refills = player.stats().paidRefills;
        autoplay::FieldSnapshot end =
            pilot_.look({"levelScore", "levelCoins", "tipCoins", "servedCustomers", "lostCustomers", "resultStars"});
        row.score = intField(end, "levelScore");
        // Worked out from the level number, not read from the screen: 100 for level 1, 200 for
        // level 11. playLevel() compares the saved best with it, so it has to agree with the
        // game's own rule.
        row.target = 100 + 10 * (row.level - 1);
        row.stars = intField(end, "resultStars");
        row.levelCoins = intField(end, "levelCoins");
        row.tips = intField(end, "tipCoins");
        row.served = intField(end, "servedCustomers");
        row.lost = intField(end, "lostCustomers");
        row.balance = balance();
        return true;
      }
    }
    return stop("level " + std::to_string(row.level) + ": no result popup " + std::to_string(static_cast<int>(limit)) +
                " s after its start");
  }

  bool resultShown() const {
    // Full scale alone is not enough, since an action may still be running on the button. The next
    // button is watched even when the attempt will be left by the home button.
    autoplay::NodeState next = pilot_.look({"resultNextButton"}).node("resultNextButton");
    return next.present && next.sx == scaleXY && next.actions == 0;
  }

  // A result popup button that leads to the level select.
  bool leaveResult(const char* button) {
    pilot_.tap(pilot_.look({button}).node(button).pos);
    if (!pilot_.waitFor("LevelScene", kScreenTimeout)) {
      return stop(std::string("the result popup's ") + button + " did not lead to the level select");
    }
    return true;
  }

  void report(const LevelRow& row) {
    if (!options_.progress) return;
    char line[200];
    // The temporary strings behind the c_str() calls live until the whole call has ended. A line
    // over 199 characters is cut.
    std::snprintf(line, sizeof line, "level %d%s: score %d / target %d, %d star%s, served %d, lost %d, balance %d%s",
                  row.level, row.attempt > 1 ? (" (attempt " + std::to_string(row.attempt) + ")").c_str() : "",
                  row.score, row.target, row.stars, row.stars == 1 ? "" : "s", row.served, row.lost, row.balance,
                  row.upgrades.empty() ? "" : (", bought " + std::to_string(row.upgrades.size())).c_str());
    options_.progress(line);
  }

  // Both references must outlive the campaign; runCampaign() creates the runner first, so it is
  // destroyed last.
  const CampaignOptions& options_;
  sim::Runner& runner_;
  ScreenPilot pilot_;
  CampaignResult result_;
};

}  // namespace

CampaignResult runCampaign(const CampaignOptions& options) {
  sim::Options o;
  o.savePath = options.savePath;
  o.seed = options.seed;
  o.output = [](const std::string&) {};
  sim::Runner runner(std::move(o));
  Campaign campaign(options, runner);
  return campaign.run();
}

std::string csvHeader() { return "level,score,target,stars,levelCoins,tips,served,lost,balance,upgrades bought"; }

// The fields follow the order of csvHeader(). The attempt has no column, so a level tried twice
// gives two lines with the same level number.
std::string csvRow(const LevelRow& r) {
  std::string upgrades;
  for (const std::string& u : r.upgrades) upgrades += (upgrades.empty() ? "" : "; ") + u;
  char line[160];
  std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,", r.level, r.score, r.target, r.stars, r.levelCoins,
                r.tips, r.served, r.lost, r.balance);
  // The numbers end in a comma, so without purchases the last column is empty; purchases A and B
  // become the one quoted field "A; B".
  return line + (upgrades.empty() ? "" : "\"" + upgrades + "\"");
}

}  // namespace fryvale::campaign
