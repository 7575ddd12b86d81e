#pragma once
// Particle effect from a file of our own XML format (see particle_file.h):
//
//   <particles texture="right_sparkle.png" maxParticles="60" duration="0.25"
//      emissionRate="240" lifespan="0.7" lifespanVariance="0.2" angle="90"
//      angleVariance="180" speed="260" speedVariance="80" gravityX="0"
//      gravityY="-300" positionVarianceX="10" positionVarianceY="10"
//      startSize="26" startSizeVariance="8" endSize="6" endSizeVariance="2"
//      startColor="1 0.86 0.3 1" startColorVariance="0 0.1 0.1 0"
//      endColor="1 0.6 0.1 0" endColorVariance="0 0 0 0"
//      startSpin="0" endSpin="180" additive="true"/>
//
// Every attribute is optional. duration -1 emits for ever. Sizes in points,
// colours r g b a in 0..1, angles in degrees (90 = up). Particles live in the
// emitter's own space. The emitter's randomness is its own, so effects never
// change the game's random draws.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_draw.h"
#include "engine/particle_step.h"

namespace engine {

class Texture;

struct ParticleConfig {
  std::string texture;
  int maxParticles = 50;
  float duration = 0.3f;
  float emissionRate = 150;
  float lifespan = 0.6f, lifespanVariance = 0.1f;
  float angle = 90, angleVariance = 180;
  float speed = 200, speedVariance = 50;
  Vec2 gravity{0, -200};
  Vec2 positionVariance{8, 8};
  float startSize = 20, startSizeVariance = 5, endSize = 4, endSizeVariance = 0;
  float startColor[4] = {1, 0.85f, 0.3f, 1}, startColorVariance[4] = {0, 0, 0, 0};
  float endColor[4] = {1, 0.6f, 0.1f, 0}, endColorVariance[4] = {0, 0, 0, 0};
  float startSpin = 0, endSpin = 0;
  bool additive = true;
};

// Parses a particle file; false (with a log line) when it cannot be read.
bool loadParticleConfig(const std::string& path, ParticleConfig& out);

class ParticleEmitter : public Node {
 public:
  // A missing or bad file gives an emitter that shows nothing.
  static ParticleEmitter* create(const std::string& file);
  ~ParticleEmitter() override;

  void stopSystem();
  // Starts a fresh burst.
  void resetSystem();
  bool isActive() const { return active_; }
  const ParticleConfig& config() const { return config_; }
  const std::vector<Particle>& particles() const { return particles_; }
  bool loaded() const { return loaded_; }
  // The particles' picture from the texture cache; null without one.
  Texture* texture() const { return texture_; }

  void update(float dt) override;
  const char* typeName() const override { return "ParticleEmitter"; }
  void inspect(Inspector& out) const override;

 private:
  ParticleEmitter();
  void emitOne();

  ParticleConfig config_;
  Texture* texture_ = nullptr;
  bool loaded_ = false;
  bool active_ = false;
  float emitted_ = 0;   // fractional particles owed
  float age_ = 0;       // seconds since the burst began
  std::vector<Particle> particles_;
  ParticleRandom rng_{12345};
};

}  // namespace engine
