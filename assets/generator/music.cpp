/*
 * Renders two looping tunes from score tables into sample buffers. Each public function builds its
 * score, sizes the buffer from the number of melody bars, then lays melody, chords, bass and
 * percussion into it by start times in seconds. The size has to be final before the first note,
 * since tails that ring past it are folded back onto the start. Melody and chords are parallel
 * lists, so both need the same number of bars.
 */
#include "assets/generator/music.h"

#include <vector>

namespace fryvale::sound {
namespace {

// Times are in beats, four to a bar, so a score does not depend on tempo until it is played. Notes
// are placed one by one and may leave gaps.
struct Note {
  double beat;  // within the bar
  int midi;
  double beats;
};

using Bar = std::vector<Note>;

struct Tune {
  double bpm;
  std::vector<Bar> melody;
  // The backing loops run over this list while the buffer is sized from melody, so an extra chord
  // would start past the end of the loop.
  std::vector<std::vector<int>> chords;  // one chord (midi notes, root first) per bar
};

// Places the melody of every bar on the loop.
void playMelody(Buffer& b, const Tune& t, const Voice& v) {
  // Seconds per beat. At 100 bpm this is 0.6, so a note on beat 1.5 of the second bar starts at (4
  // + 1.5) * 0.6 = 3.3 s. Passing 92% of the written length lets a note go shortly before the next
  // is due.
  double beat = 60.0 / t.bpm;
  for (size_t bar = 0; bar < t.melody.size(); ++bar)
    for (const Note& n : t.melody[bar])
      note(b, (bar * 4 + n.beat) * beat, noteHz(n.midi), n.beats * beat * 0.92, v, true);
}

// A calm marimba tune over soft organ chords for the menus (100 bpm, C major).
Tune homeScore() {
  Tune t{100, {}, {}};
  t.melody = {
      {{0, 76, 1}, {1, 79, 1}, {2, 84, 1.5}, {3.5, 83, 0.5}},
      {{0, 81, 1.5}, {1.5, 79, 0.5}, {2, 76, 2}},
      {{0, 77, 1}, {1, 81, 1}, {2, 84, 1}, {3, 81, 1}},
      {{0, 79, 1.5}, {1.5, 77, 0.5}, {2, 74, 2}},
      {{0, 76, 0.5}, {0.5, 77, 0.5}, {1, 79, 1}, {2, 88, 1.5}, {3.5, 86, 0.5}},
      {{0, 84, 1}, {1, 83, 0.5}, {1.5, 81, 0.5}, {2, 76, 2}},
      {{0, 77, 1}, {1, 81, 1}, {2, 86, 1}, {3, 84, 1}},
      {{0, 83, 1.5}, {1.5, 81, 0.5}, {2, 79, 1}, {3, 74, 1}},
      {{0, 81, 1}, {1, 84, 1}, {2, 83, 1}, {3, 86, 1}},
      {{0, 84, 3}, {3, 79, 1}},
  };
  t.chords = {{48, 64, 67, 72}, {45, 64, 69, 72}, {41, 65, 69, 72}, {43, 62, 67, 71},
              {48, 64, 67, 72}, {45, 64, 69, 72}, {38, 62, 65, 69}, {43, 62, 67, 71},
              {41, 65, 69, 72}, {48, 64, 67, 72}};
  return t;
}

// A bouncy tune for the kitchen (120 bpm, G major): bass, drums, stabs, lead.
Tune kitchenScore() {
  Tune t{120, {}, {}};
  const Bar g1 = {{0, 74, .5}, {.5, 79, .5}, {1, 83, .5}, {1.5, 86, .5},
                  {2, 83, 1},  {3, 79, .5},  {3.5, 81, .5}};
  t.melody = {
      g1,
      {{0, 83, .5}, {.5, 81, .5}, {1, 79, .5}, {1.5, 76, .5}, {2, 79, 1.5}, {3.5, 71, .5}},
      {{0, 72, .5}, {.5, 76, .5}, {1, 79, .5}, {1.5, 84, .5}, {2, 88, 1}, {3, 86, .5}, {3.5, 84, .5}},
      {{0, 86, 1}, {1, 81, .5}, {1.5, 78, .5}, {2, 81, 1.5}, {3.5, 74, .5}},
      g1,
      {{0, 83, .5}, {.5, 86, .5}, {1, 88, 1}, {2, 86, .5}, {2.5, 83, .5}, {3, 79, 1}},
      {{0, 81, .5}, {.5, 84, .5}, {1, 88, .5}, {1.5, 84, .5}, {2, 81, 1}, {3, 83, .5}, {3.5, 84, .5}},
      {{0, 86, 1.5}, {1.5, 84, .5}, {2, 83, .5}, {2.5, 81, .5}, {3, 78, 1}},
      {{0, 88, .5}, {.5, 86, .5}, {1, 84, .5}, {1.5, 79, .5}, {2, 76, 1}, {3, 79, 1}},
      {{0, 78, .5}, {.5, 81, .5}, {1, 86, .5}, {1.5, 81, .5}, {2, 90, 1}, {3, 88, .5}, {3.5, 86, .5}},
      {{0, 86, .5}, {.5, 83, .5}, {1, 79, 1}, {2, 83, .5}, {2.5, 86, .5}, {3, 91, 1}},
      {{0, 79, 2}, {2, 81, .5}, {2.5, 83, .5}, {3, 84, .5}, {3.5, 81, .5}},
  };
  t.chords = {{43, 67, 71, 74}, {40, 67, 71, 76}, {36, 67, 72, 76}, {38, 66, 69, 74},
              {43, 67, 71, 74}, {40, 67, 71, 76}, {45, 69, 72, 76}, {38, 66, 69, 74},
              {36, 67, 72, 76}, {38, 66, 69, 74}, {43, 67, 71, 74}, {43, 67, 71, 74}};
  return t;
}

}  // namespace

Buffer homeTune() {
  Tune t = homeScore();
  // The 0.5 added to the size below rounds to the nearest sample; a bare cast would lose one if
  // the product came out just under a whole number.
  const double beat = 60.0 / t.bpm;
  // Exactly ten bars of 2.4 s: 105840 samples each, so the loop ends on a bar line.
  Buffer b(size_t(t.melody.size() * 4 * beat * kRate + 0.5));
  Voice marimba{Wave::Pluck, 0.002, 0.35, 0.15, 0.35, 0.32};
  playMelody(b, t, marimba);
  Voice echo = marimba;  // a quiet answer an eighth later, an octave up
  echo.gain = 0.08;
  // Shifted on a copy so the score itself stays as written. The half beat may carry a note out of
  // its bar: one at 3.5 lands on 4, which playMelody places on the first beat of the next bar.
  Tune up = t;
  for (auto& bar : up.melody)
    for (auto& n : bar) {
      n.beat += 0.5;
      n.midi += 12;
    }
  playMelody(b, up, echo);
  Voice pad{Wave::Organ, 0.3, 0.4, 0.7, 0.6, 0.05};
  Voice bass{Wave::Triangle, 0.005, 0.3, 0.5, 0.2, 0.28};
  Noise n(77);
  for (size_t bar = 0; bar < t.chords.size(); ++bar) {
    double t0 = bar * 4 * beat;
    const auto& c = t.chords[bar];
    // Starts at 1 because entry 0 is the root, which the bass plays. The other notes go an octave
    // below their written pitch: 64, 67, 72 become 52, 55, 60.
    for (size_t k = 1; k < c.size(); ++k) note(b, t0, noteHz(c[k] - 12), 3.6 * beat, pad, true);
    note(b, t0, noteHz(c[0]), 1.4 * beat, bass, true);
    note(b, t0 + 2 * beat, noteHz(c[0] + 7), 0.9 * beat, bass, true);
    note(b, t0 + 3.5 * beat, noteHz(c[0] + 12), 0.4 * beat, bass, true);
    for (int e = 0; e < 8; ++e) shaker(b, t0 + e * beat / 2, e % 2 ? 0.22 : 0.12, n, true);
    kick(b, t0, 0.35, true);
    kick(b, t0 + 2 * beat, 0.25, true);
  }
  return b;
}

Buffer kitchenTune() {
  Tune t = kitchenScore();
  const double beat = 60.0 / t.bpm;
  // Twelve bars of exactly 2 s.
  Buffer b(size_t(t.melody.size() * 4 * beat * kRate + 0.5));
  Voice lead{Wave::Square, 0.004, 0.08, 0.55, 0.08, 0.16};
  lead.brightness = 0.45;
  lead.vibrato = 0.08;
  playMelody(b, t, lead);
  Voice bell{Wave::Pluck, 0.002, 0.2, 0.1, 0.2, 0.12};
  playMelody(b, t, bell);
  Voice bass{Wave::Saw, 0.004, 0.1, 0.5, 0.05, 0.26};
  bass.brightness = 0.25;
  Voice stab{Wave::Organ, 0.004, 0.08, 0.3, 0.06, 0.07};
  Noise n(99);
  // Semitones above the root for the eight half-beat steps of a bar: root, fifth (7) and octave
  // (12). Root 43 plays 43, 43, 55, 43, 50, 43, 55, 50.
  const int bassSteps[8] = {0, 0, 12, 0, 7, 0, 12, 7};
  for (size_t bar = 0; bar < t.chords.size(); ++bar) {
    double t0 = bar * 4 * beat;
    const auto& c = t.chords[bar];
    for (int e = 0; e < 8; ++e)
      note(b, t0 + e * beat / 2, noteHz(c[0] + bassSteps[e]), beat * 0.38, bass, true);
    // Stabs fall halfway between beats, at 0.5, 1.5, 2.5 and 3.5, clear of the snare on 1 and 3.
    for (int off = 0; off < 4; ++off)
      for (size_t k = 1; k < c.size(); ++k)
        note(b, t0 + (off + 0.5) * beat, noteHz(c[k]), beat * 0.22, stab, true);
    kick(b, t0, 0.6, true);
    kick(b, t0 + 1.5 * beat, 0.35, true);
    kick(b, t0 + 2 * beat, 0.6, true);
    snare(b, t0 + beat, 0.35, n, true);
    snare(b, t0 + 3 * beat, 0.35, n, true);
    for (int e = 0; e < 8; ++e) hat(b, t0 + e * beat / 2, e % 2 ? 0.3 : 0.18, n, true);
  }
  return b;
}

}  // namespace fryvale::sound
