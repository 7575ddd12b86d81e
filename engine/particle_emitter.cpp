/*
 * Reads a particle file's attributes into a ParticleConfig and runs an effect from it. create
 * loads the config and picture, then schedules the node, so that update drives everything after
 * that. Each update turns the emission rate into whole particles through emitOne, then hands the
 * full list to moveParticlesOn, which ages, moves and drops them. active_ governs emission alone:
 * when it goes false, particles already out still live to their end.
 */
#include "engine/particle_emitter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

#include "engine/director.h"
#include "engine/inspector.h"
#include "engine/log.h"
#include "engine/particle_draw.h"
#include "engine/particle_file.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

const std::string* find(const ParticleAttributes& n, const char* name) {
  auto it = n.find(name);
  return it == n.end() ? nullptr : &it->second;
}

void readColor(const ParticleAttributes& n, const char* name, float out[4]) {
  const std::string* a = find(n, name);
  if (a == nullptr) return;
  std::istringstream in(*a);
  float v[4];
  for (float& x : v) {
    if (!(in >> x)) return;  // keep the default unless all four are there
  }
  for (int i = 0; i < 4; ++i) out[i] = std::clamp(v[i], 0.0f, 1.0f);
}

// A number that is there but unreadable counts as 0, as it always has.
float readFloat(const ParticleAttributes& n, const char* name, float fallback) {
  const std::string* a = find(n, name);
  if (a == nullptr) return fallback;
  float v = std::strtof(a->c_str(), nullptr);
  // "inf", "nan" and numbers too large for a float give the fallback, which keeps them out of the
  // particle arithmetic.
  return std::isfinite(v) ? v : fallback;
}

int readInt(const ParticleAttributes& n, const char* name, int fallback) {
  const std::string* a = find(n, name);
  if (a == nullptr) return fallback;
  long v = std::strtol(a->c_str(), nullptr, 10);
  // Where long is wider than int, a huge value would wrap in the cast without this clamp. Reading
  // stops at the first non-digit, so "60.9" is 60.
  return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

// True for a value starting 1, t or y (either case).
bool readBool(const ParticleAttributes& n, const char* name, bool fallback) {
  const std::string* a = find(n, name);
  if (a == nullptr) return fallback;
  // The fallback serves only a missing attribute: an empty value or "on" is false.
  char first = a->empty() ? '\0' : (*a)[0];
  return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

}  // namespace

bool loadParticleConfig(const std::string& path, ParticleConfig& out) {
  ParticleFileReading reading = readParticleFile(path);
  if (reading.outcome == ParticleFileReading::Outcome::Unreadable) {
    log("particle file %s could not be read (%s); the effect shows nothing", path.c_str(), reading.problem.c_str());
    return false;
  }
  if (reading.outcome == ParticleFileReading::Outcome::NoElement) {
    log("particle file %s has no <particles> element; the effect shows nothing", path.c_str());
    return false;
  }
  const ParticleAttributes& n = reading.attributes;
  // Starts from the struct's defaults, which serve as the fallbacks below. out is assigned only at
  // the end, so a failed load leaves it as it was.
  ParticleConfig c;
  if (const std::string* texture = find(n, "texture")) c.texture = *texture;
  // create casts this to size_t for its reserve, so it must not be negative.
  c.maxParticles = std::clamp(readInt(n, "maxParticles", c.maxParticles), 0, 10000);
  c.duration = readFloat(n, "duration", c.duration);
  // A negative rate would run update's count of owed particles below zero.
  c.emissionRate = std::max(0.0f, readFloat(n, "emissionRate", c.emissionRate));
  c.lifespan = std::max(0.0f, readFloat(n, "lifespan", c.lifespan));
  c.lifespanVariance = readFloat(n, "lifespanVariance", c.lifespanVariance);
  c.angle = readFloat(n, "angle", c.angle);
  c.angleVariance = readFloat(n, "angleVariance", c.angleVariance);
  c.speed = readFloat(n, "speed", c.speed);
  c.speedVariance = readFloat(n, "speedVariance", c.speedVariance);
  c.gravity = Vec2(readFloat(n, "gravityX", c.gravity.x), readFloat(n, "gravityY", c.gravity.y));
  c.positionVariance = Vec2(readFloat(n, "positionVarianceX", c.positionVariance.x),
                            readFloat(n, "positionVarianceY", c.positionVariance.y));
  c.startSize = readFloat(n, "startSize", c.startSize);
  c.startSizeVariance = readFloat(n, "startSizeVariance", c.startSizeVariance);
  c.endSize = readFloat(n, "endSize", c.endSize);
  c.endSizeVariance = readFloat(n, "endSizeVariance", c.endSizeVariance);
  readColor(n, "startColor", c.startColor);
  readColor(n, "startColorVariance", c.startColorVariance);
  readColor(n, "endColor", c.endColor);
  readColor(n, "endColorVariance", c.endColorVariance);
  c.startSpin = readFloat(n, "startSpin", c.startSpin);
  c.endSpin = readFloat(n, "endSpin", c.endSpin);
  c.additive = readBool(n, "additive", c.additive);
  out = c;
  return true;
}

ParticleEmitter::ParticleEmitter() { anchor_ = Vec2(0.5f, 0.5f); }

ParticleEmitter* ParticleEmitter::create(const std::string& file) {
  auto* e = new ParticleEmitter();
  Director& d = Director::instance();
  e->loaded_ = loadParticleConfig(d.textureCache().pathFor(file), e->config_);
  if (e->loaded_ && !e->config_.texture.empty()) {
    e->texture_ = d.textureCache().addImage(e->config_.texture);
    e->texture_->retain();
  }
  // update checks the cap before each emitOne, so the list never outgrows this reservation while
  // emitting.
  e->particles_.reserve(static_cast<size_t>(e->config_.maxParticles));
  e->active_ = e->loaded_;
  // Scheduled even after a failed load; active_ is then false and update has nothing to emit or
  // move.
  e->scheduleUpdate();
  return static_cast<ParticleEmitter*>(d.poolNode(e));
}

ParticleEmitter::~ParticleEmitter() {
  // Lets the cache drop the particle picture once no emitter uses it.
  if (texture_ != nullptr) texture_->release();
}

void ParticleEmitter::stopSystem() { active_ = false; }

void ParticleEmitter::resetSystem() {
  // A failed load left config_ at its defaults, and without this check a reset would emit from
  // them.
  if (!loaded_) return;
  // rng_ is not seeded again, so a second burst differs from the first.
  particles_.clear();
  active_ = true;
  age_ = 0;
  emitted_ = 0;
}

// Draws are taken in sequence from rng_, even where a variance is 0, so adding, dropping or
// reordering one changes all later particles.
void ParticleEmitter::emitOne() {
  const auto u = signedUnitDraw;  // a float in [-1, 1)
  const ParticleConfig& c = config_;
  Particle p;
  p.position = Vec2(c.positionVariance.x * u(rng_), c.positionVariance.y * u(rng_));
  float angle = (c.angle + c.angleVariance * u(rng_)) * std::numbers::pi_v<float> / 180;
  float speed = c.speed + c.speedVariance * u(rng_);
  p.velocity = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
  // The floor keeps the divisions by life below finite when lifespan less its variance reaches 0
  // or less.
  p.life = std::max(0.01f, c.lifespan + c.lifespanVariance * u(rng_));
  p.size = std::max(0.0f, c.startSize + c.startSizeVariance * u(rng_));
  float end = std::max(0.0f, c.endSize + c.endSizeVariance * u(rng_));
  // A rate per second that reaches the end size as life runs out: 26 to 6 over 0.5 s is -40.
  p.sizeDelta = (end - p.size) / p.life;
  for (int i = 0; i < 4; ++i) {
    float s = std::clamp(c.startColor[i] + c.startColorVariance[i] * u(rng_), 0.0f, 1.0f);
    float e = std::clamp(c.endColor[i] + c.endColorVariance[i] * u(rng_), 0.0f, 1.0f);
    p.color[i] = s;
    p.colorDelta[i] = (e - s) / p.life;
  }
  p.rotation = c.startSpin;
  p.rotationDelta = (c.endSpin - c.startSpin) / p.life;
  particles_.push_back(p);
}

void ParticleEmitter::update(float dt) {
  if (active_) {
    age_ += dt;
    // The fraction carries over: at 150 a second and steps of 1/60 s, 2.5 are owed, so two come
    // out now and three next time.
    emitted_ += config_.emissionRate * dt;
    while (emitted_ >= 1 && static_cast<int>(particles_.size()) < config_.maxParticles) {
      emitOne();
      emitted_ -= 1;
    }
    // At the cap the debt is dropped; otherwise it would pile up and burst out as soon as
    // particles died.
    if (static_cast<int>(particles_.size()) >= config_.maxParticles) emitted_ = 0;
    // Tested after emitting, so a duration of 0 still emits for one step. A negative duration
    // never ends.
    if (config_.duration >= 0 && age_ >= config_.duration) active_ = false;
  }
  // Gravity's pull in this step is the same for all of them.
  moveParticlesOn(particles_, config_.gravity * dt, dt);
}

void ParticleEmitter::inspect(Inspector& out) const {
  Node::inspect(out);
  out.value("active", active_);
}

}  // namespace engine
