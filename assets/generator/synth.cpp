/*
 * Renders notes, drum hits and filtered noise into a mono float buffer, then scales, fades and
 * writes it as a WAV file. Each generator turns its start time into a sample index, runs its own
 * clock from zero and mixes through Buffer::add, so overlapping sounds sum and can pass 1.0. Level
 * is therefore settled after mixing, by normalise or at the latest by the clamp in writeWav. The
 * noise-based sounds advance the caller's Noise, so the order of calls changes their samples.
 */
#include "assets/generator/synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace fryvale::sound {

// Twelve steps double the pitch around note 69 at 440 Hz: 81 gives 880 and 57 gives 220.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

namespace {

double envelope(const Voice& v, double t, double length) {
  double level;
  // The strict comparisons skip a zero attack or decay, so neither is ever divided by.
  if (t < v.attack)
    level = t / v.attack;
  else if (t < v.attack + v.decay)
    level = 1.0 - (1.0 - v.sustain) * (t - v.attack) / v.decay;
  else
    level = v.sustain;
  // Release scales the running level instead of replacing it, so a short note goes on decaying
  // while it fades. With the default voice and length 0.05, t = 0.1 gives level 0.62, r = 0.5 and
  // a result of 0.31.
  if (t > length) {
    double r = (t - length) / v.release;
    level *= std::max(0.0, 1.0 - r);
    level *= level > 0 ? 1.0 : 0.0;
  }
  return level;
}

double waveAt(Wave w, double phase, double brightness, double t) {
  // Phase counts cycles, not radians; only its fraction matters.
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * M_PI * p);
    case Wave::Triangle:
      return 4 * std::fabs(p - 0.5) - 1;
    case Wave::Square: {
      // A few odd harmonics: a soft square that does not buzz.
      double s = 0;
      // Brightness 0 leaves the fundamental alone; 1 gives seven partials, k = 1 to 13.
      int harmonics = 1 + int(brightness * 6);
      for (int k = 1; k <= harmonics * 2; k += 2) s += std::sin(2 * M_PI * p * k) / k;
      return s * 0.9;
    }
    case Wave::Saw: {
      double s = 0;
      int harmonics = 2 + int(brightness * 8);
      for (int k = 1; k <= harmonics; ++k) s += std::sin(2 * M_PI * p * k) / k;
      return s * 0.6;
    }
    case Wave::Organ:
      return 0.6 * std::sin(2 * M_PI * p) + 0.3 * std::sin(4 * M_PI * p) +
             0.15 * std::sin(6 * M_PI * p);
    // The partials are whole multiples because p wraps at 1; a fractional one would jump at every
    // cycle.
    case Wave::Pluck: {
      // Upper partials die faster than the fundamental, like a marimba bar.
      return std::sin(2 * M_PI * p) + 0.5 * std::exp(-t * 18) * std::sin(2 * M_PI * p * 4) +
             0.25 * std::exp(-t * 30) * std::sin(2 * M_PI * p * 10);
    }
  }
  return 0;
}

}  // namespace

void note(Buffer& b, double start, double hz, double length, const Voice& v, bool wrap) {
  size_t s0 = size_t(start * kRate + 0.5);
  size_t n = size_t((length + v.release) * kRate);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double f = hz;
    // The slide is linear in Hz, arrives at the end of length and holds through the release. The
    // 1e-3 floor keeps a zero length from dividing by zero.
    if (v.glideTo > 0) f = hz + (v.glideTo - hz) * std::min(1.0, t / std::max(length, 1e-3));
    if (v.vibrato > 0) f *= std::pow(2.0, v.vibrato * std::sin(2 * M_PI * 5.5 * t) / 12.0);
    // Summing the phase step by step keeps the wave continuous while f changes.
    phase += f / kRate;
    double e = envelope(v, t, length);
    b.add(s0 + i, float(v.gain * e * waveAt(v.wave, phase, v.brightness, t)), wrap);
  }
}

void kick(Buffer& b, double start, double gain, bool wrap) {
  size_t s0 = size_t(start * kRate + 0.5);
  double phase = 0;
  size_t n = size_t(0.28 * kRate);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    // The pitch drops from 158 Hz towards 48 Hz; after 0.1 s it is about 53.5 Hz.
    double f = 48 + 110 * std::exp(-t * 30);
    phase += f / kRate;
    double e = std::exp(-t * 11) * std::min(1.0, t * 800);
    b.add(s0 + i, float(gain * e * std::sin(2 * M_PI * phase)), wrap);
  }
}

void snare(Buffer& b, double start, double gain, Noise& n, bool wrap) {
  size_t s0 = size_t(start * kRate + 0.5);
  size_t len = size_t(0.2 * kRate);
  double lp = 0;
  for (size_t i = 0; i < len; ++i) {
    double t = double(i) / kRate;
    double w = n.white();
    // lp trails the noise as a low pass; taking half of it away below thins the lows without
    // removing them.
    lp += 0.55 * (w - lp);
    double tone = std::sin(2 * M_PI * 190 * t) * std::exp(-t * 30);
    double e = std::exp(-t * 22) * std::min(1.0, t * 1500);
    b.add(s0 + i, float(gain * e * (0.7 * (w - lp * 0.5) + 0.5 * tone)), wrap);
  }
}

void hat(Buffer& b, double start, double gain, Noise& n, bool wrap) {
  size_t s0 = size_t(start * kRate + 0.5);
  size_t len = size_t(0.06 * kRate);
  double prev = 0;
  for (size_t i = 0; i < len; ++i) {
    double t = double(i) / kRate;
    double w = n.white();
    double hp = w - prev;  // crude high pass: bright tick
    prev = w;
    b.add(s0 + i, float(gain * std::exp(-t * 70) * hp * 0.6), wrap);
  }
}

void shaker(Buffer& b, double start, double gain, Noise& n, bool wrap) {
  size_t s0 = size_t(start * kRate + 0.5);
  size_t len = size_t(0.09 * kRate);
  double prev = 0;
  for (size_t i = 0; i < len; ++i) {
    double t = double(i) / kRate;
    double w = n.white();
    double hp = w - prev;
    prev = w;
    // A half sine over the full 0.09 s, squared below, swells and dies softly instead of ticking
    // like the hat.
    double e = std::sin(M_PI * std::min(1.0, t / 0.09));
    b.add(s0 + i, float(gain * e * e * hp * 0.4), wrap);
  }
}

void noiseBurst(Buffer& b, double start, double length, double gain, double lowCut, double highCut,
                Noise& n, double attack, double release) {
  size_t s0 = size_t(start * kRate + 0.5);
  size_t len = size_t((length + release) * kRate);
  double aLow = 1 - std::exp(-2 * M_PI * highCut / kRate);  // low pass keeps below highCut
  double aHigh = 1 - std::exp(-2 * M_PI * lowCut / kRate);  // removes below lowCut
  double lp = 0, base = 0;
  for (size_t i = 0; i < len; ++i) {
    double t = double(i) / kRate;
    lp += aLow * (n.white() - lp);
    // base follows only the slow part of lp, so subtracting it leaves the band between the two
    // cuts.
    base += aHigh * (lp - base);
    double band = lp - base;
    double e = std::min(1.0, t / attack);
    if (t > length) e *= std::max(0.0, 1 - (t - length) / release);
    b.add(s0 + i, float(gain * e * band));
  }
}

void normalise(Buffer& b, double peak) {
  float m = 0;
  for (float v : b.s) m = std::max(m, std::fabs(v));
  // A silent or empty buffer stays as it is, avoiding a division by zero.
  if (m <= 0) return;
  float k = float(peak / m);
  for (float& v : b.s) v *= k;
}

void fadeEdges(Buffer& b, double seconds) {
  // Capping at half the buffer keeps the two fades from overlapping.
  size_t n = std::min(b.size() / 2, size_t(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    float k = float(i) / float(n);
    b.s[i] *= k;
    b.s[b.size() - 1 - i] *= k;
  }
}

namespace {
void put16(std::ofstream& o, uint16_t v) {
  char c[2] = {char(v & 255), char(v >> 8)};
  o.write(c, 2);
}
void put32(std::ofstream& o, uint32_t v) {
  char c[4] = {char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char(v >> 24)};
  o.write(c, 4);
}
}  // namespace

bool writeWav(const Buffer& b, const std::string& path) {
  std::ofstream o(path, std::ios::binary);
  if (!o) return false;
  uint32_t dataBytes = uint32_t(b.size() * 2);
  o.write("RIFF", 4);
  // The RIFF size excludes its first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36.
  put32(o, 36 + dataBytes);
  o.write("WAVEfmt ", 8);
  put32(o, 16);
  put16(o, 1);  // PCM
  put16(o, 1);  // mono
  put32(o, kRate);
  put32(o, kRate * 2);
  put16(o, 2);
  put16(o, 16);
  o.write("data", 4);
  put32(o, dataBytes);
  for (float v : b.s) {
    // Without the clamp, 1.2 would become 39320, which does not fit in 16 signed bits.
    double c = std::clamp(double(v), -1.0, 1.0);
    put16(o, uint16_t(int16_t(std::lround(c * 32767))));
  }
  return bool(o);
}

}  // namespace fryvale::sound
