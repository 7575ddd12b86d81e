/*
 * Turns scenario text into Commands, judging each line by its form alone. A line is split into
 * words, the first word picks a branch of readCommand, and a LineReader hands the others to that
 * branch in order. Once a read has failed, later reads return zeros or empty words, so most
 * branches read straight on and parseLine asks about failure once, at the end. A half-filled
 * Command is dropped then. parseScenario does this line by line and gives up at the first bad one.
 */
#include "tools/sim/scenario.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "tools/sim/number_format.h"
#include "tools/sim/shown_word.h"

namespace fryvale::sim {
namespace {

// The message in readOpen spells these names out again, and the one in readGlobal those of
// kIntGlobals, so a new name has to go into both places.
constexpr std::string_view kScreens[] = {"MainScreen", "LevelScene", "PlayArea", "KitchenUpgrade"};
constexpr std::string_view kIntGlobals[] = {"whichLevel", "COINS", "globleKitchen"};
constexpr int kLevels = 1000;

// The words are views into text and live no longer than it does. A '#' cuts the line even inside a
// word: "tap 5#6 7" gives "tap" and "5". '\r' counts as a blank, so lines ending in "\r\n" read
// like the others.
std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t hash = text.find('#');
  if (hash != std::string_view::npos) text = text.substr(0, hash);
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Reads the words of one line in order; the first problem met is kept.
class LineReader {
 public:
  // Needs at least one word, the command's own, since reading starts at the second.
  LineReader(std::vector<std::string_view> words, std::string_view command)
      : words_(std::move(words)), command_(command) {}

  bool failed() const { return !reason_.empty(); }
  const std::string& reason() const { return reason_; }
  bool hasMore() const { return next_ < words_.size(); }
  // Keeps the first reason; a later one would often only follow from it.
  void fail(std::string reason) {
    if (reason_.empty()) reason_ = std::move(reason);
  }

  // After a failure this takes no word, so hasMore() can stay true for good. A loop over the words
  // must test failed() as well.
  std::string_view word(std::string_view what) {
    if (failed()) return {};
    if (!hasMore()) {
      fail(std::string(command_) + ": missing " + std::string(what));
      return {};
    }
    return words_[next_++];
  }

  int64_t integer(std::string_view what, int64_t lo, int64_t hi) {
    std::string_view w = word(what);
    if (failed()) return 0;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // Both bounds are allowed values. On overflow from_chars leaves v at 0, which may lie within
    // lo..hi, so the error code has to be tested and not v alone. With 0..999, "1000" and a number
    // of thirty digits are both out of range, while "12x" goes on to the next test because reading
    // stopped at the 'x'.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == w.data() + w.size() && (v < lo || v > hi))) {
      fail(std::string(command_) + ": " + std::string(what) + " " + shownWord(w) + " is out of range " +
           std::to_string(lo) + ".." + std::to_string(hi));
      return 0;
    }
    if (ec != std::errc() || end != w.data() + w.size()) {
      fail(std::string(command_) + ": " + std::string(what) + " '" + shownWord(w) + "' is not a whole number");
      return 0;
    }
    return v;
  }

  double number(std::string_view what) {
    std::string_view w = word(what);
    if (failed()) return 0;
    double v = 0;
    auto [end, ec] = fromChars(w.data(), w.data() + w.size(), v);
    // Too large or too close to 0 for a double, though written as a number.
    if (ec == std::errc::result_out_of_range && end == w.data() + w.size()) {
      fail(std::string(command_) + ": " + std::string(what) + " " + shownWord(w) + " is out of range");
      return 0;
    }
    // The whole word must be used up, and an infinity or NaN is refused too, so range checks made
    // later compare ordinary numbers.
    if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v)) {
      fail(std::string(command_) + ": " + std::string(what) + " '" + shownWord(w) + "' is not a number");
      return 0;
    }
    return v;
  }

  // A coordinate: a float is what the engine takes, so it must hold one.
  float coordinate(std::string_view what) {
    // Looks at the word without taking it, because number() moves past it and the message below
    // still has to quote it.
    std::string_view w = hasMore() ? words_[next_] : std::string_view();
    double v = number(what);
    if (failed()) return 0;
    // Tested while still a double, since converting a value beyond the float range is undefined.
    // "1e39" passes number() and is stopped here.
    if (std::fabs(v) > std::numeric_limits<float>::max()) {
      fail(std::string(command_) + ": " + std::string(what) + " " + shownWord(w) + " is beyond the float range");
      return 0;
    }
    return static_cast<float>(v);
  }

  bool boolean(std::string_view what) {
    std::string_view w = word(what);
    if (failed()) return false;
    if (w == "true") return true;
    if (w == "false") return false;
    fail(std::string(command_) + ": " + std::string(what) + " must be true or false, not '" + shownWord(w) + "'");
    return false;
  }

  void end() {
    if (!failed() && hasMore()) {
      fail(std::string(command_) + ": unexpected '" + shownWord(words_[next_]) + "'");
    }
  }

  std::vector<std::string_view> rest() {
    std::vector<std::string_view> r(words_.begin() + static_cast<std::ptrdiff_t>(next_), words_.end());
    // Marks the words as read, so end() has nothing left to complain of.
    next_ = words_.size();
    return r;
  }

 private:
  std::vector<std::string_view> words_;
  std::string_view command_;
  size_t next_ = 1;
  std::string reason_;
};

bool isOneOf(std::string_view w, const auto& list) {
  for (std::string_view s : list) {
    if (s == w) return true;
  }
  return false;
}

void readPoint(LineReader& in, float& x, float& y) {
  x = in.coordinate("X");
  y = in.coordinate("Y");
}

void readTouch(LineReader& in, Command& c) {
  readPoint(in, c.x1, c.y1);
  // Without an ID the touch keeps the Command's default of 0.
  if (in.hasMore()) c.touchId = static_cast<int>(in.integer("ID", 0, std::numeric_limits<int32_t>::max()));
}

void readStore(LineReader& in, Command& c) {
  std::string_view type = in.word("type (int or bool)");
  if (in.failed()) return;
  if (type != "int" && type != "bool") {
    in.fail("store: type must be int or bool, not '" + shownWord(type) + "'");
    return;
  }
  c.name = std::string(in.word("KEY"));
  if (type == "int") {
    c.kind = CommandKind::StoreInt;
    // The bounds passed in are those of int32_t, so the narrowing cannot change the value.
    c.intValue = static_cast<int32_t>(
        in.integer("N", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  } else {
    c.kind = CommandKind::StoreBool;
    c.boolValue = in.boolean("value");
  }
}

void readGlobal(LineReader& in, Command& c) {
  c.name = std::string(in.word("NAME"));
  if (in.failed()) return;
  if (c.name == "MUSIC") {
    c.boolValue = in.boolean("MUSIC");
  } else if (c.name == "whichLevel") {
    // Must come before the isOneOf test: whichLevel is in kIntGlobals as well and would otherwise
    // be given the full 32-bit range.
    c.intValue = static_cast<int32_t>(in.integer("whichLevel", 0, kLevels - 1));
  } else if (isOneOf(c.name, kIntGlobals)) {
    c.intValue = static_cast<int32_t>(
        in.integer(c.name, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  } else {
    in.fail("global: unknown global '" + shownWord(c.name) + "' (whichLevel, MUSIC, COINS or globleKitchen)");
  }
}

void readOpen(LineReader& in, Command& c) {
  c.name = std::string(in.word("SCREEN"));
  if (in.failed()) return;
  if (!isOneOf(c.name, kScreens)) {
    in.fail("open: unknown screen '" + shownWord(c.name) + "' (MainScreen, LevelScene, PlayArea or KitchenUpgrade)");
    return;
  }
  if (in.hasMore()) {
    // Tells "open PlayArea 0" from "open PlayArea", since intValue is 0 in both.
    c.hasLevel = true;
    c.intValue = static_cast<int32_t>(in.integer("LEVEL", 0, kLevels - 1));
  }
}

void readKey(LineReader& in, Command& c) {
  std::string_view w = in.word("key (back or a code)");
  if (in.failed()) return;
  if (w == "back") {
    // `key back` and `key 6` give the same intValue; the Command does not keep which was written.
    c.intValue = 6;
    return;
  }
  int32_t code = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), code);
  // A negative code, one too large for 32 bits and a word that is no number all get the same
  // message.
  if (ec != std::errc() || end != w.data() + w.size() || code < 0) {
    in.fail("key: unknown key '" + shownWord(w) + "' (back or a key code)");
    return;
  }
  c.intValue = code;
}

// The S of `wait`, `autoplay` and `monkey`: a span of simulated time.
void readSeconds(LineReader& in, std::string_view command, Command& c) {
  c.seconds = in.number("S");
  // number() returns 0 on failure, so the failed() tests only keep these checks to values really
  // read. The limits themselves pass: 0 and 864000 are both accepted.
  if (!in.failed() && c.seconds < 0) in.fail(std::string(command) + ": S must not be negative");
  if (!in.failed() && c.seconds > kMaxWaitSeconds) {
    in.fail(std::string(command) + ": S must be at most " + std::to_string(static_cast<int64_t>(kMaxWaitSeconds)) +
            " (ten simulated days)");
  }
}

void readCommand(LineReader& in, std::string_view name, Command& c) {
  if (name == "store") {
    readStore(in, c);
  } else if (name == "global") {
    c.kind = CommandKind::Global;
    readGlobal(in, c);
  } else if (name == "rand") {
    c.kind = CommandKind::Rand;
    // Reads at least one value, so a bare `rand` fails with "missing N". The failed() test ends
    // the loop on a bad value: in "rand x 1" the reader stays in front of the 1, and hasMore()
    // alone would loop for ever.
    do {
      c.randValues.push_back(static_cast<uint32_t>(in.integer("N", 0, std::numeric_limits<uint32_t>::max())));
    } while (!in.failed() && in.hasMore());
  } else if (name == "launch" || name == "background" || name == "foreground") {
    c.kind = name == "launch" ? CommandKind::Launch
                              : (name == "background" ? CommandKind::Background : CommandKind::Foreground);
  } else if (name == "open") {
    c.kind = CommandKind::Open;
    readOpen(in, c);
  } else if (name == "wait" || name == "autoplay") {
    c.kind = name == "wait" ? CommandKind::Wait : CommandKind::Autoplay;
    readSeconds(in, name, c);
  } else if (name == "monkey") {
    c.kind = CommandKind::Monkey;
    readSeconds(in, name, c);
    if (in.hasMore()) {
      c.monkeySeed = static_cast<uint32_t>(in.integer("SEED", 0, std::numeric_limits<uint32_t>::max()));
    }
  } else if (name == "frames") {
    c.kind = CommandKind::Frames;
    // kMaxFrames is 51840000, which fits the 32-bit intValue; a larger limit has to keep that
    // true.
    c.intValue = static_cast<int32_t>(in.integer("N", 0, kMaxFrames));
  } else if (name == "down" || name == "move" || name == "up") {
    c.kind = name == "down" ? CommandKind::Down : (name == "move" ? CommandKind::Move : CommandKind::Up);
    readTouch(in, c);
  } else if (name == "tap") {
    c.kind = CommandKind::Tap;
    readPoint(in, c.x1, c.y1);
  } else if (name == "drag") {
    c.kind = CommandKind::Drag;
    readPoint(in, c.x1, c.y1);
    readPoint(in, c.x2, c.y2);
    if (in.hasMore()) c.steps = static_cast<int>(in.integer("N", 1, 100000));
  } else if (name == "key") {
    c.kind = CommandKind::Key;
    readKey(in, c);
  } else if (name == "dump") {
    c.kind = CommandKind::Dump;
    // The names are copied, as the Command may outlive the text. Whether the screen has such
    // fields is not checked here.
    for (std::string_view w : in.rest()) c.names.emplace_back(w);
  } else {
    in.fail("unknown command '" + shownWord(name) + "'");
  }
  // One check for every command: "tap 1 2 3" fails with "unexpected '3'". A branch that takes
  // optional words must read them before this point.
  in.end();
}

}  // namespace

std::string lineError(int line, std::string_view reason) {
  return "line " + std::to_string(line) + ": " + std::string(reason);
}

// Uses the same list as readGlobal, so the two agree on the names.
bool isScenarioGlobal(std::string_view name) { return name == "MUSIC" || isOneOf(name, kIntGlobals); }

ParsedLine parseLine(std::string_view text, int lineNumber) {
  ParsedLine out;
  std::vector<std::string_view> words = splitWords(text);
  // A blank or comment line gives neither a command nor an error, so ok() alone does not mean
  // there is a command.
  if (words.empty()) return out;
  // Points into text and not into the vector, so it stays valid when words is moved on the next
  // line.
  std::string_view name = words.front();
  LineReader in(std::move(words), name);
  Command c;
  c.line = lineNumber;
  readCommand(in, name, c);
  if (in.failed()) {
    out.error = lineError(lineNumber, in.reason());
  } else {
    out.command = std::move(c);
  }
  return out;
}

Scenario parseScenario(std::string_view text) {
  Scenario s;
  int lineNumber = 0;
  size_t start = 0;
  // With <= a text ending in a newline gets one more, empty line, which parses to nothing. For
  // "launch\n" start goes 0, 7, 8, and 8 is past the size of 7.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    ParsedLine p = parseLine(text.substr(start, end - start), lineNumber);
    if (!p.ok()) {
      s.error = p.error;
      // The commands read so far are dropped, so a scenario with an error never offers a part to
      // run.
      s.commands.clear();
      return s;
    }
    if (p.command) s.commands.push_back(std::move(*p.command));
    start = end + 1;
  }
  return s;
}

}  // namespace fryvale::sim
