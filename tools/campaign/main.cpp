// fryvale-campaign: plays the game level after level and reports.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/campaign/campaign.h"
#include "tools/campaign/campaign_plot.h"
#include "tools/campaign/shop_order.h"

namespace {

constexpr const char* kUsage =
    "usage: fryvale-campaign [--levels A-B] [--save FILE] [--seed N] [--reaction S] [--skill K] [--out DIR] "
    "[--trace]\n";

void printHelp() {
  std::fputs(kUsage, stdout);
  std::fputs(
      "\nStarts the game headless and plays levels A to B (1..1000, default 1-1000) one after the other on one\n"
      "save, through the real screens: the level select's page and level buttons, the level itself played by\n"
      "the automatic player (touch events only), and the result popup's next button. A level that is not\n"
      "passed is left by the result popup's home button and played again after shopping, up to 3\n"
      "attempts; then the campaign stops there.\n\n",
      stdout);
  std::fputs(fryvale::campaign::shopOrderHelp().c_str(), stdout);
  std::fputs(
      "\nAfter every attempt it checks the save: best stars within 0..3, best stars and scores never lower,\n"
      "the balance equal to the previous one + the level's score (0 for a score of 0 or less) - the coins\n"
      "paid (shop and cupcake refills), every key within its range. It stops with the broken one.\n\n"
      "  --levels A-B   the levels to play (the first must be playable on the save)\n"
      "  --save FILE    the save to play on (default: a fresh one, removed at the end)\n"
      "  --seed N       seed of the game's random source (default 1)\n"
      "  --reaction S   the player's reaction time in seconds (default 0.35)\n"
      "  --skill K      0 < K <= 1, lower plays worse (default 1)\n"
      "  --out DIR      where campaign.csv and campaign.png go (default .)\n"
      "  --trace        every gesture of the player on standard error, with the time since its level showed\n\n"
      "Prints a line per level. Exit status 0 when every level was played, 1 when the campaign stopped\n"
      "early (the reason on standard error; the report is still written), 2 for bad options.\n",
      stdout);
}

// Accepts the text only when the number fills it to the end: "12" passes, while "12x", " 12" and
// "" fail, as does a value too large for T. After "12x" out already holds 12, so callers must go
// by the result and not by out.
template <class T>
bool parseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Reads "5-9" as 5 and 9, and a lone "7" as 7 to 7. The split is at the first dash, so "-5" fails
// on its empty left half. a and b may have been written even when the answer is false.
bool parseLevels(std::string_view text, int& a, int& b) {
  size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    if (!parseNumber(text, a)) return false;
    b = a;
  } else if (!parseNumber(text.substr(0, dash), a) || !parseNumber(text.substr(dash + 1), b)) {
    return false;
  }
  // Together with a <= b, one bound on each end keeps both within 1..1000; "9-5" is turned down
  // here.
  return a >= 1 && b <= 1000 && a <= b;
}

// The constant false lets the parser report and reject in one return statement; main turns it into
// exit status 2.
bool bad(const std::string& why) {
  std::fprintf(stderr, "fryvale-campaign: %s\n%s", why.c_str(), kUsage);
  return false;
}

// Options that are not given leave o and outDir as the caller set them, and of a repeated option
// the last one counts. Arguments are handled from left to right, so a bad value ahead of --help is
// reported before the help is reached.
bool parseArguments(int argc, char** argv, fryvale::campaign::CampaignOptions& o, std::string& outDir) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printHelp();
      std::exit(0);
    }
    // Handled ahead of the value check below because it takes no value: as the last argument it
    // would otherwise be refused.
    if (arg == "--trace") {
      o.player.trace = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
      continue;
    }
    if (i + 1 >= argc) return bad(arg + " needs a value");
    std::string value = argv[++i];
    if (arg == "--levels") {
      if (!parseLevels(value, o.firstLevel, o.lastLevel))
        return bad("--levels wants A-B with 1 <= A <= B <= 1000, not '" + value + "'");
    } else if (arg == "--save") {
      o.savePath = value;
    } else if (arg == "--seed") {
      if (!parseNumber(value, o.seed)) return bad("--seed wants a 32-bit unsigned number, not '" + value + "'");
    } else if (arg == "--reaction") {
      double s = -1;
      // Written as a negated range so that "nan", which from_chars accepts for a double, is
      // refused too: each comparison with it is false. The skill check below works the same way.
      if (!parseNumber(value, s) || !(s >= 0 && s <= 10))
        return bad("--reaction wants seconds from 0 to 10, not '" + value + "'");
      o.player.reaction = s;
    } else if (arg == "--skill") {
      double k = -1;
      if (!parseNumber(value, k) || !(k > 0 && k <= 1))
        return bad("--skill wants a number in (0, 1], not '" + value + "'");
      o.player.skill = k;
    } else if (arg == "--out") {
      outDir = value;
    } else {
      return bad("unknown option " + arg);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    fryvale::campaign::CampaignOptions options;
    std::string outDir = ".";
    if (!parseArguments(argc, argv, options, outDir)) return 2;
    std::error_code ec;
    // A failure is left in ec and not reported here; it shows when the CSV cannot be opened in the
    // folder.
    std::filesystem::create_directories(outDir, ec);
    std::string csvPath = (std::filesystem::path(outDir) / "campaign.csv").string();
    // Opened before the campaign starts, so an unwritable folder ends the run at once and not
    // after many levels have been played.
    std::ofstream csv(csvPath);
    if (!csv) {
      std::fprintf(stderr, "fryvale-campaign: cannot write %s\n", csvPath.c_str());
      return 1;
    }
    options.progress = [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      // Without the flush, lines sent to a pipe or file would sit in the buffer and appear late.
      std::fflush(stdout);
    };
    auto started = std::chrono::steady_clock::now();
    fryvale::campaign::CampaignResult result = fryvale::campaign::runCampaign(options);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // The rows are written before result.ok() is looked at, so a campaign that stopped early still
    // leaves its report.
    csv << fryvale::campaign::csvHeader() << '\n';
    for (const auto& row : result.rows) csv << fryvale::campaign::csvRow(row) << '\n';
    // Closing flushes the rows to the file before the plot is attempted.
    csv.close();
    std::string plotError;
    std::string pngPath = (std::filesystem::path(outDir) / "campaign.png").string();
    bool plotted = fryvale::campaign::writePlot(result.rows, pngPath, &plotError);

    int stars[4] = {};
    // A count outside 0..3 goes to slot 0, which keeps the index inside the array: stars of -1
    // count as an attempt without stars.
    for (const auto& row : result.rows) ++stars[row.stars < 0 || row.stars > 3 ? 0 : row.stars];
    std::printf("%zu attempts in %.1f s; attempts with 0 / 1 / 2 / 3 stars: %d / %d / %d / %d\n", result.rows.size(),
                seconds, stars[0], stars[1], stars[2], stars[3]);
    std::printf("wrote %s%s%s\n", csvPath.c_str(), plotted ? " and " : "", plotted ? pngPath.c_str() : "");
    if (!plotted) std::fprintf(stderr, "fryvale-campaign: %s\n", plotError.c_str());
    // Comes after the summary, so the reason for stopping is the last thing printed.
    if (!result.ok()) {
      std::fprintf(stderr, "fryvale-campaign: stopped: %s\n", result.error.c_str());
      return 1;
    }
    // A plot that could not be written also gives status 1, even when the campaign itself went
    // through.
    return plotted ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fryvale-campaign: %s\n", e.what());
    return 1;
  }
}
