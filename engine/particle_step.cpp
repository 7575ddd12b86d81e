#include "engine/particle_step.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

#if defined(__SSE2__)
// The place and the velocity are moved on as one group of four.
static_assert(offsetof(Particle, velocity) == offsetof(Particle, position) + 2 * sizeof(float));

// x86's min and max give their second operand on a tie or a NaN, so
// min(1, max(0, v)) is std::clamp(v, 0, 1) to the bit, signed zeros too,
// and max(v, 0) is std::max(0, v). Adding -0 leaves every float as it is.
void moveOn(const Particle& from, Particle& to, float dt, __m128 fall) {
  const __m128 step = _mm_set1_ps(dt);
  const __m128 zero = _mm_setzero_ps();
  const __m128 one = _mm_set1_ps(1.0f);

  __m128 motion = _mm_add_ps(_mm_loadu_ps(&from.position.x), fall);  // x, y, new vx, new vy
  __m128 moved = _mm_mul_ps(_mm_shuffle_ps(motion, motion, _MM_SHUFFLE(3, 2, 3, 2)), step);
  moved = _mm_add_ps(motion, moved);
  _mm_storeu_ps(&to.position.x, _mm_shuffle_ps(moved, motion, _MM_SHUFFLE(3, 2, 1, 0)));

  const __m128 colorDelta = _mm_loadu_ps(from.colorDelta);
  __m128 color = _mm_add_ps(_mm_loadu_ps(from.color), _mm_mul_ps(colorDelta, step));
  _mm_storeu_ps(to.color, _mm_min_ps(one, _mm_max_ps(zero, color)));
  _mm_storeu_ps(to.colorDelta, colorDelta);

  const float size = from.size + from.sizeDelta * dt;
  to.size = _mm_cvtss_f32(_mm_max_ss(_mm_set_ss(size), zero));
  to.sizeDelta = from.sizeDelta;
  to.rotation = from.rotation + from.rotationDelta * dt;
  to.rotationDelta = from.rotationDelta;
  to.life = from.life - dt;
}
#endif

}  // namespace

void moveParticlesOn(std::vector<Particle>& particles, Vec2 fall, float dt) {
  // Each particle is written once, straight to its place in the kept run,
  // and the run grows only when it lives on: copying a particle down after
  // moving it in place stalled on the stores just made.
  const size_t count = particles.size();
  Particle* all = particles.data();
  size_t kept = 0;
#if defined(__SSE2__)
  const __m128 fallOfMotion = _mm_setr_ps(-0.0f, -0.0f, fall.x, fall.y);
  for (size_t i = 0; i < count; ++i) {
    moveOn(all[i], all[kept], dt, fallOfMotion);
    kept += all[kept].life > 0 ? 1 : 0;
  }
#else
  for (size_t i = 0; i < count; ++i) {
    Particle p = all[i];
    p.life -= dt;
    p.velocity += fall;
    p.position += p.velocity * dt;
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    for (int c = 0; c < 4; ++c) p.color[c] = std::clamp(p.color[c] + p.colorDelta[c] * dt, 0.0f, 1.0f);
    p.rotation += p.rotationDelta * dt;
    all[kept] = p;
    kept += p.life > 0 ? 1 : 0;
  }
#endif
  particles.resize(kept);
}

}  // namespace engine
