#pragma once
// A played session written as a scenario of fryvale-sim that replays it to
// the same state: the desktop's `fryvale --record FILE` and the page's
// FV.record(). It holds only the runner's own commands: the fryvale-sim
// command line (seed and size) in its first comment, the save as it was at
// the start (`store` lines), `launch`, then every input as it reached the
// game, with `frames N` for the steps in between, and a closing `dump`.
//
// Touches are written in design coordinates, and the game is handed the
// window point that the replay will compute from them, so both get the very
// same float even where no design value maps exactly onto the finger.
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/input_target.h"
#include "engine/math.h"

namespace engine {
class Director;
}

namespace fryvale::record {

class SessionRecorder : public engine::InputTarget {
 public:
  // Into a file. Null with *error set when the file cannot be written.
  static std::unique_ptr<SessionRecorder> open(const std::string& path, std::string* error);
  // Kept in memory (text() reads it); name: the file the replay command
  // line names; origin: what played the session, for the second comment.
  static std::unique_ptr<SessionRecorder> inMemory(const std::string& name, const std::string& origin);

  // Writes the head (command line, the save as it stands, `launch`); call it
  // right before the game is launched. Input then goes on to next.
  void begin(engine::Director& director, uint32_t seed, engine::Size size, engine::InputTarget& next);
  // The steps since the last input and, unless the game has ended itself,
  // a `dump` of the state it was left in. Nothing is written after it.
  void finish();
  // Of one kept in memory: what is written so far with the closing lines
  // finish() would add, the recording going on ("" for one in a file).
  std::string text() const;

  void touchBegan(int id, engine::Vec2 window) override;
  void touchMoved(int id, engine::Vec2 window) override;
  void touchEnded(int id, engine::Vec2 window) override;
  void keyReleased(int code) override;
  void enteredBackground() override;
  void willEnterForeground() override;

  const std::string& path() const { return path_; }

 private:
  SessionRecorder(std::string path, std::string origin, std::unique_ptr<std::ostream> out)
      : path_(std::move(path)), origin_(std::move(origin)), out_(std::move(out)) {}
  // False once the game has ended or the recording has stopped.
  bool recording() const;
  // One line, after a `frames` line for the steps since the last one.
  void writeInput(const std::string& line);
  void writeStepsSoFar();
  void write(const std::string& line);
  // The `frames` line for the steps since the last line written, if any.
  std::string stepsSoFar() const;
  // What closes the recording as things stand.
  std::string closing() const;
  // The touch written as a design point; answers the window point to deliver.
  engine::Vec2 writeTouch(const char* command, int id, engine::Vec2 window);

  std::string path_;
  std::string origin_;
  std::unique_ptr<std::ostream> out_;
  std::ostringstream* memory_ = nullptr;  // out_, when kept in memory
  engine::Director* director_ = nullptr;
  engine::InputTarget* next_ = nullptr;
  uint64_t stepsWritten_ = 0;
  bool stopped_ = false;
};

// The design coordinate for a window coordinate: where some design value has
// the window coordinate as its window point (scale × it, in float), the
// correctly rounded quotient is one (every float from 1 to 1024 was tried for
// the usual scales); elsewhere its window point is within a float step.
float designCoordinate(float window, float scale);
// A float in the shortest form that reads back as the same float.
std::string shortestFloat(float v);

}  // namespace fryvale::record
