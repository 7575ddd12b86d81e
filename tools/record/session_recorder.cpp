/*
 * Sits between the source of input and the game: an input is first written as a scenario line,
 * then handed on to the next target, even when nothing is being recorded any more. begin() has to
 * come first, as it supplies the director and that target. Time is kept as a difference of frame
 * counts: stepsWritten_ is the count already accounted for, and a `frames` line covers the rest
 * before the next input. stopped_ is never cleared; finish() or a failed write sets it.
 */
#include "tools/record/session_recorder.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/director.h"
#include "engine/events.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/globals.h"

namespace fryvale::record {
namespace {

// A comment must stay one line whatever the path holds.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return text;
}

// The path as a shell word, for the command line in the first comment.
std::string shellWord(const std::string& text) {
  // An empty text is not plain, so it comes out as '' and still counts as a word.
  bool plain = !text.empty();
  for (char c : text) {
    // strchr also finds the terminating zero, so without the test for 0 a zero byte would pass as
    // plain.
    plain = plain && (std::isalnum(static_cast<unsigned char>(c)) != 0 || (c != 0 && std::strchr("/._-+,:=@%", c) != nullptr));
  }
  if (plain) return text;
  std::string quoted = "'";
  // A single quote cannot be escaped inside single quotes, so it closes them, adds \' and reopens:
  // it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A key the scenario reader takes as one word.
bool isScenarioWord(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == '#' || c == 0x7f) return false;
  }
  return true;
}

std::string wholeNumber(float v) { return std::to_string(static_cast<long long>(std::llround(v))); }

}  // namespace

float designCoordinate(float window, float scale) {
  if (!std::isfinite(window) || !std::isfinite(scale) || scale == 0) return window;
  return window / scale;
}

std::string shortestFloat(float v) {
  if (!std::isfinite(v)) return "0";
  // The fewest significant digits that read back as the same float (nine
  // always do). Written out by hand: the browser build's library has no
  // std::to_chars for floats, and both builds must write alike.
  char text[32];
  // The shortest form may have an exponent: 100 passes at one digit as 1e+02, while 512 needs
  // three digits.
  for (int digits = 1; digits < std::numeric_limits<float>::max_digits10; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(text, nullptr) == v) return text;
  }
  std::snprintf(text, sizeof text, "%.*g", std::numeric_limits<float>::max_digits10, static_cast<double>(v));
  return text;
}

std::unique_ptr<SessionRecorder> SessionRecorder::open(const std::string& path, std::string* error) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*file) {
    if (error != nullptr) *error = std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<SessionRecorder>(new SessionRecorder(path, "the desktop game", std::move(file)));
}

std::unique_ptr<SessionRecorder> SessionRecorder::inMemory(const std::string& name, const std::string& origin) {
  // A plain ostream has no str(), so the typed pointer is kept beside the owning one; it stays
  // valid as long as out_ holds the stream.
  auto memory = std::make_unique<std::ostringstream>();
  std::ostringstream* kept = memory.get();
  std::unique_ptr<SessionRecorder> recorder(new SessionRecorder(name, origin, std::move(memory)));
  recorder->memory_ = kept;
  return recorder;
}

void SessionRecorder::begin(engine::Director& director, uint32_t seed, engine::Size size,
                            engine::InputTarget& next) {
  director_ = &director;
  next_ = &next;
  write("# fryvale-sim --seed " + std::to_string(seed) + " --size " + wholeNumber(size.width) + "x" +
        wholeNumber(size.height) + " " + oneLine(shellWord(path_)));
  write("# A session of " + origin_ + ": the save as it was at the start, then every input at its step.");
  for (const engine::SaveStore::Entry& e : director.store().entries()) {
    if (!isScenarioWord(e.key)) {
      write("# a saved key that a scenario cannot name is left out: " + oneLine(e.key));
    } else if (e.type == engine::SaveStore::Type::Bool) {
      write("store bool " + e.key + (e.value != 0 ? " true" : " false"));
    } else {
      write("store int " + e.key + " " + std::to_string(e.value));
    }
  }
  write("launch");
  // Steps count from here: with the director at 40 now, an input at 55 is preceded by `frames 15`.
  stepsWritten_ = director.frames();
}

bool SessionRecorder::recording() const { return director_ != nullptr && !stopped_ && !director_->hasEnded(); }

void SessionRecorder::write(const std::string& line) {
  if (stopped_) return;
  *out_ << line << '\n';
  // Flushed line by line: a session that crashes keeps what led up to it.
  out_->flush();
  // The first failure is logged once and ends the recording; the session itself plays on.
  if (!*out_) {
    stopped_ = true;
    engine::log("fryvale: the recording %s could not be written on (%s); it stops here", path_.c_str(),
                std::strerror(errno));
  }
}

std::string SessionRecorder::stepsSoFar() const {
  const uint64_t now = director_->frames();
  return now > stepsWritten_ ? "frames " + std::to_string(now - stepsWritten_) + "\n" : "";
}

void SessionRecorder::writeStepsSoFar() {
  const std::string steps = stepsSoFar();
  // write() adds its own line end, so the one from stepsSoFar() is cut off.
  if (!steps.empty()) write(steps.substr(0, steps.size() - 1));
  stepsWritten_ = director_->frames();
}

void SessionRecorder::writeInput(const std::string& line) {
  writeStepsSoFar();
  write(line);
}

// The point is converted there and back even when nothing is written, so the game's input does not
// change when a recording stops.
engine::Vec2 SessionRecorder::writeTouch(const char* command, int id, engine::Vec2 window) {
  const float x = designCoordinate(window.x, scaleX);
  const float y = designCoordinate(window.y, scaleY);
  if (recording()) {
    writeInput(std::string(command) + " " + shortestFloat(x) + " " + shortestFloat(y) + " " + std::to_string(id));
  }
  return designPoint(x, y);
}

// The argument is evaluated before the call, so the line is written first; a touch that ends the
// game is still recorded, though recording() is false afterwards.
void SessionRecorder::touchBegan(int id, engine::Vec2 window) { next_->touchBegan(id, writeTouch("down", id, window)); }
void SessionRecorder::touchMoved(int id, engine::Vec2 window) { next_->touchMoved(id, writeTouch("move", id, window)); }
void SessionRecorder::touchEnded(int id, engine::Vec2 window) { next_->touchEnded(id, writeTouch("up", id, window)); }

void SessionRecorder::keyReleased(int code) {
  if (recording()) writeInput(code == engine::kKeyBack ? "key back" : "key " + std::to_string(code));
  next_->keyReleased(code);
}

void SessionRecorder::enteredBackground() {
  if (recording()) writeInput("background");
  next_->enteredBackground();
}

void SessionRecorder::willEnterForeground() {
  if (recording()) writeInput("foreground");
  next_->willEnterForeground();
}

std::string SessionRecorder::closing() const {
  return director_->hasEnded() ? "# The game ended itself here.\n" : "# The state the session was left in:\ndump\n";
}

void SessionRecorder::finish() {
  if (director_ == nullptr || stopped_) return;
  writeStepsSoFar();
  // closing() may hold two lines, while write() checks the stream and flushes for one at a time.
  std::istringstream lines(closing());
  for (std::string line; std::getline(lines, line);) write(line);
  stopped_ = true;
}

std::string SessionRecorder::text() const {
  if (memory_ == nullptr) return "";
  std::string soFar = memory_->str();
  // stepsWritten_ stays as it is, so these steps are still written to the stream later; after
  // finish() the closing lines are already in it and are not added twice.
  if (director_ != nullptr && !stopped_) soFar += stepsSoFar() + closing();
  return soFar;
}

}  // namespace fryvale::record
