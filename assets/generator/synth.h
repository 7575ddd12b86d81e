#pragma once
// A tiny synthesiser: mono float buffers at 44.1 kHz, a few voices, noise
// and a WAV writer. Deterministic: every noise source is seeded.
#include <cstdint>
#include <string>
#include <vector>

namespace fryvale::sound {

inline constexpr int kRate = 44100;

struct Buffer {
  std::vector<float> s;
  explicit Buffer(double seconds) : s(size_t(seconds * kRate + 0.5), 0.0f) {}
  explicit Buffer(size_t samples) : s(samples, 0.0f) {}
  size_t size() const { return s.size(); }
  // Adds v at sample i; when wrap is set, samples past the end land at the
  // start, which is how the tunes loop without a seam.
  void add(size_t i, float v, bool wrap = false) {
    if (i < s.size())
      s[i] += v;
    else if (wrap)
      s[i % s.size()] += v;
  }
};

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float white() {  // -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

double noteHz(int midi);

enum class Wave { Sine, Triangle, Square, Saw, Organ, Pluck };

struct Voice {
  Wave wave = Wave::Sine;
  double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.1;
  double gain = 0.3;
  double vibrato = 0;       // depth in semitones
  double glideTo = 0;       // Hz to slide towards over the note (0 = none)
  double brightness = 1.0;  // 0..1, softens square and saw
};

// Renders one note starting at `start` seconds, `length` seconds long before
// its release.
void note(Buffer& b, double start, double hz, double length, const Voice& v, bool wrap = false);

// Drum kit pieces.
void kick(Buffer& b, double start, double gain, bool wrap = false);
void snare(Buffer& b, double start, double gain, Noise& n, bool wrap = false);
void hat(Buffer& b, double start, double gain, Noise& n, bool wrap = false);
void shaker(Buffer& b, double start, double gain, Noise& n, bool wrap = false);

// Band of noise: a one-pole low pass then high pass, with an envelope.
void noiseBurst(Buffer& b, double start, double length, double gain, double lowCut, double highCut,
                Noise& n, double attack = 0.002, double release = 0.05);

// Scales so the loudest sample is `peak`.
void normalise(Buffer& b, double peak);
// Short fades in and out so a one-shot starts and ends at silence.
void fadeEdges(Buffer& b, double seconds);

bool writeWav(const Buffer& b, const std::string& path);

}  // namespace fryvale::sound
