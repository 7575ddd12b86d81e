#include "assets/generator/sounds.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "assets/generator/music.h"
#include "assets/generator/synth.h"

namespace fryvale::sound {
namespace {

// A light "pop" for every button.
Buffer buttonTap() {
  Buffer b(0.12);
  Voice v{Wave::Sine, 0.001, 0.05, 0.0, 0.03, 0.8};
  v.glideTo = 620;
  note(b, 0, 980, 0.06, v);
  Voice click{Wave::Triangle, 0.0005, 0.012, 0.0, 0.01, 0.25};
  note(b, 0, 2400, 0.01, click);
  return b;
}

// Softer, woody knock when food is put back.
Buffer tap() {
  Buffer b(0.12);
  Voice v{Wave::Pluck, 0.001, 0.06, 0.0, 0.03, 0.7};
  note(b, 0, 520, 0.05, v);
  Noise n(7);
  noiseBurst(b, 0, 0.01, 0.25, 800, 5000, n, 0.0005, 0.02);
  return b;
}

// Two bright rising notes: an order item handed over.
Buffer served() {
  Buffer b(0.5);
  Voice v{Wave::Pluck, 0.002, 0.2, 0.2, 0.15, 0.45};
  note(b, 0.00, noteHz(84), 0.12, v);
  note(b, 0.09, noteHz(91), 0.2, v);
  Voice shimmer{Wave::Sine, 0.002, 0.15, 0.1, 0.1, 0.12};
  note(b, 0.09, noteHz(103), 0.15, shimmer);
  return b;
}

// A crisp "ding" with a sparkle on top: a correct drop on a bun or slot.
Buffer correctTap() {
  Buffer b(0.45);
  Voice bell{Wave::Sine, 0.001, 0.3, 0.0, 0.1, 0.5};
  note(b, 0, noteHz(88), 0.3, bell);
  Voice over{Wave::Sine, 0.001, 0.18, 0.0, 0.05, 0.18};
  note(b, 0, noteHz(88) * 2.76, 0.15, over);
  Voice sparkle{Wave::Triangle, 0.001, 0.05, 0.0, 0.03, 0.12};
  for (int i = 0; i < 4; ++i) note(b, 0.04 + i * 0.035, noteHz(96 + i * 2), 0.03, sparkle);
  return b;
}

// The classic two-step coin.
Buffer coinAdd() {
  Buffer b(0.45);
  Voice v{Wave::Square, 0.001, 0.05, 0.6, 0.12, 0.3};
  v.brightness = 0.5;
  note(b, 0.0, noteHz(83), 0.07, v);
  note(b, 0.07, noteHz(88), 0.22, v);
  return b;
}

// A dull thud and a rustle: food into the bin.
Buffer garbage() {
  Buffer b(0.6);
  Voice thud{Wave::Sine, 0.002, 0.15, 0.0, 0.05, 0.8};
  thud.glideTo = 55;
  note(b, 0, 140, 0.15, thud);
  Noise n(11);
  for (int i = 0; i < 9; ++i)
    noiseBurst(b, 0.05 + i * 0.045, 0.02, 0.35 - i * 0.03, 600, 4000, n, 0.002, 0.03);
  Voice down{Wave::Triangle, 0.005, 0.2, 0.3, 0.1, 0.2};
  down.glideTo = noteHz(55);
  note(b, 0.1, noteHz(62), 0.3, down);
  return b;
}

// Fizzy pour: a hiss with rising bubbles.
Buffer colaPour() {
  Buffer b(1.6);
  Noise n(23);
  noiseBurst(b, 0, 1.3, 0.5, 2500, 9000, n, 0.08, 0.25);
  noiseBurst(b, 0, 1.2, 0.35, 300, 1200, n, 0.1, 0.2);
  Noise pick(5);
  Voice bubble{Wave::Sine, 0.002, 0.04, 0.0, 0.02, 0.22};
  for (int i = 0; i < 26; ++i) {
    double t = 0.1 + i * 0.045 + 0.02 * pick.white();
    double f = 900 + 500 * (pick.white() + 1);
    bubble.glideTo = f * 1.6;
    note(b, t, f, 0.03, bubble);
  }
  return b;
}

// Crackling oil for the fryer and the fry machine.
Buffer fryer() {
  Buffer b(1.8);
  Noise n(31);
  noiseBurst(b, 0, 1.5, 0.3, 1500, 7000, n, 0.1, 0.3);
  Noise pick(9);
  for (int i = 0; i < 70; ++i) {
    double t = 0.05 + (pick.white() + 1) * 0.8;
    noiseBurst(b, t, 0.004, 0.5 + 0.3 * pick.white(), 1200, 9000, n, 0.0005, 0.01);
  }
  Voice rumble{Wave::Sine, 0.1, 0.2, 0.7, 0.3, 0.12};
  note(b, 0, 70, 1.3, rumble);
  return b;
}

// Patty on the hot pan: a bright sizzle.
Buffer pattySizzle() {
  Buffer b(1.4);
  Noise n(41);
  noiseBurst(b, 0, 1.0, 0.55, 3000, 11000, n, 0.01, 0.35);
  Noise pick(13);
  for (int i = 0; i < 40; ++i) {
    double t = 0.02 + (pick.white() + 1) * 0.55;
    noiseBurst(b, t, 0.003, 0.45, 2000, 10000, n, 0.0005, 0.01);
  }
  return b;
}

// Sausage on the griddle: lower, with pops.
Buffer sausageSizzle() {
  Buffer b(1.4);
  Noise n(43);
  noiseBurst(b, 0, 1.0, 0.45, 1500, 6000, n, 0.01, 0.35);
  Noise pick(17);
  Voice pop{Wave::Sine, 0.001, 0.03, 0.0, 0.01, 0.3};
  for (int i = 0; i < 10; ++i) {
    double t = 0.05 + (pick.white() + 1) * 0.5;
    pop.glideTo = 300;
    note(b, t, 700 + 200 * pick.white(), 0.02, pop);
  }
  return b;
}

// Crowd cheer with a short fanfare: the level is complete.
Buffer cheer() {
  Buffer b(2.8);
  Noise n(53);
  // Many voices: bands of noise shaped like "ah" and "yay" vowels.
  noiseBurst(b, 0.05, 1.9, 0.45, 500, 1400, n, 0.25, 0.6);
  noiseBurst(b, 0.1, 1.7, 0.3, 1500, 3200, n, 0.3, 0.6);
  Noise pick(3);
  for (int i = 0; i < 12; ++i) {
    Voice yay{Wave::Saw, 0.05, 0.2, 0.6, 0.2, 0.05};
    yay.brightness = 0.3;
    yay.vibrato = 0.4;
    double f = 260 + 180 * (pick.white() + 1);
    yay.glideTo = f * 1.25;
    note(b, 0.05 + 0.08 * (pick.white() + 1), f, 0.8, yay);
  }
  for (int i = 0; i < 18; ++i)  // claps
    noiseBurst(b, 0.3 + i * 0.09 + 0.03 * pick.white(), 0.01, 0.4, 800, 5000, n, 0.001, 0.04);
  Voice brass{Wave::Saw, 0.01, 0.1, 0.7, 0.15, 0.16};
  brass.brightness = 0.6;
  const int fanfare[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) note(b, i * 0.12, noteHz(fanfare[i]), i == 3 ? 0.6 : 0.1, brass);
  note(b, 0.36, noteHz(84), 0.6, brass);
  return b;
}

// Two soft low notes, falling: the shop cannot sell what the coins do not pay.
Buffer notEnough() {
  Buffer b(0.34);
  Voice v{Wave::Sine, 0.004, 0.09, 0.2, 0.08, 0.5};
  note(b, 0.00, noteHz(55), 0.1, v);
  note(b, 0.13, noteHz(50), 0.14, v);
  return b;
}

}  // namespace

bool writeSound(const std::string& name, const std::string& dir) {
  static const std::map<std::string, std::function<Buffer()>> makers = {
      {"Button Tap.wav", buttonTap}, {"tap.mp3", tap},
      {"served.mp3", served},        {"Correct_tap.wav", correctTap},
      {"coin_add.mp3", coinAdd},     {"garbage.mp3", garbage},
      {"cokeSFX.mp3", colaPour},     {"fry.mp3", fryer},
      {"fried.mp3", pattySizzle},    {"sausage.mp3", sausageSizzle},
      {"cheer.mp3", cheer},          {"2home_music.mp3", homeTune},
      {"2game_music.mp3", kitchenTune}, {"not_enough.wav", notEnough},
  };
  auto it = makers.find(name);
  if (it == makers.end()) {
    std::fprintf(stderr, "no synthesis for sound %s\n", name.c_str());
    return false;
  }
  Buffer b = it->second();
  bool loop = name == "2home_music.mp3" || name == "2game_music.mp3";
  // The shop's error is meant to be heard, not to startle.
  const double kSoftPeak = 0.45;
  normalise(b, loop ? 0.72 : name == "not_enough.wav" ? kSoftPeak : 0.85);
  if (!loop) fadeEdges(b, 0.003);
  return writeWav(b, dir + "/" + name);
}

}  // namespace fryvale::sound
