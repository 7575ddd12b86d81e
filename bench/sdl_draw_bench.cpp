// Draw time of the busiest screen (a fully upgraded play area with its
// customers in) at 1920 x 1080 on SDL's software renderer, beside a
// baseline in the same run that draws the same pictures at the same places
// with plain SDL_RenderCopyEx calls and nothing else. Both flush the
// renderer, so the pixels are really written. The ratio of the two is the
// cost of walking the tree, the transforms and the label cache.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/bar_indicator.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_system.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "tools/sim/runner.h"
#include "tools/sim/kitchen_saves.h"

namespace {

constexpr float kWidth = 1920, kHeight = 1080;

std::string upgradedKitchen() { return fryvale::sim::fullyUpgradedStoreLines(); }

// One picture drawn by the baseline.
struct RawDraw {
  SDL_Texture* texture;
  SDL_Rect source;
  SDL_FRect dst;
  double angle;
  SDL_RendererFlip flip;
  SDL_Color colour;
};

struct Stage {
  std::unique_ptr<fryvale::sim::Runner> runner;
  std::unique_ptr<engine::sdl::SdlSystem> system;
  std::unique_ptr<engine::sdl::DesktopWindow> window;
  std::unique_ptr<engine::sdl::SdlRenderer> renderer;
  std::vector<RawDraw> raw;
  bool ok = false;
};

// Where a node's picture lands, the way a hand-written SDL program would
// place it: centre, size from the scale, turn from the rotation.
void collect(const engine::Node& node, const engine::Affine& parent, const engine::sdl::SdlRenderer& r,
             std::vector<RawDraw>& out) {
  if (!node.isVisible()) return;
  engine::Affine world = parent * node.nodeToParentTransform();
  const auto& children = node.children();
  size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i) collect(*children[i], world, r, out);
  SDL_Texture* texture = nullptr;
  engine::Rect part(0, 0, 1, 1);
  if (auto* s = dynamic_cast<const engine::Sprite*>(&node)) {
    texture = s->texture() != nullptr ? static_cast<SDL_Texture*>(s->texture()->backendData) : nullptr;
  } else if (auto* l = dynamic_cast<const engine::Label*>(&node)) {
    texture = r.labels().cached(*l);
  } else if (auto* b = dynamic_cast<const engine::BarIndicator*>(&node)) {
    if (b->sprite() != nullptr && b->sprite()->texture() != nullptr && b->percentage() > 0) {
      texture = static_cast<SDL_Texture*>(b->sprite()->texture()->backendData);
      part = b->revealedFraction();
    }
  }
  engine::Size size = node.contentSize();
  if (texture != nullptr && node.opacity() > 0 && size.width > 0 && size.height > 0) {
    engine::Vec2 centre = world.apply({size.width * (part.minX() + part.maxX()) / 2,
                                       size.height * (part.minY() + part.maxY()) / 2});
    float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
    float w = sx * size.width * part.size.width, h = sy * size.height * part.size.height;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    bool onFrame = dst.x < kWidth && dst.y < kHeight && dst.x + w > 0 && dst.y + h > 0;
    if (onFrame && w > 0 && h > 0) {
      int tw = 0, th = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
      SDL_Rect source{static_cast<int>(part.minX() * tw), static_cast<int>((1 - part.maxY()) * th),
                      static_cast<int>(part.size.width * tw), static_cast<int>(part.size.height * th)};
      double angle = std::atan2(world.b, world.a) * 180.0 / 3.14159265358979;
      engine::Color3B c = node.color();
      out.push_back({texture, source, dst, angle, node.isFlippedX() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                     SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(node.opacity())}});
    }
  }
  for (; i < children.size(); ++i) collect(*children[i], world, r, out);
}

Stage& stage() {
  static Stage s = [] {
    Stage st;
    engine::sdl::useOffscreenVideo();
    fryvale::sim::Options options;
    options.size = engine::Size(kWidth, kHeight);
    options.output = [](const std::string&) {};
    st.runner = std::make_unique<fryvale::sim::Runner>(std::move(options));
    st.system = std::make_unique<engine::sdl::SdlSystem>();
    if (!st.system->ok()) return st;
    std::string error;
    st.window = engine::sdl::DesktopWindow::open({"bench", {kWidth, kHeight}, true}, &error);
    if (!st.window) return st;
    auto& d = engine::Director::instance();
    st.renderer = std::make_unique<engine::sdl::SdlRenderer>(st.window->renderer(), d.textureCache());
    d.setTextMeasurer(&st.renderer->textMeasurer());
    if (!st.runner->runScript("launch\n" + upgradedKitchen() + "open PlayArea 4\nwait 12\n").empty()) return st;
    // One frame uploads every picture and renders every label.
    st.renderer->drawFrame(d);
    SDL_RenderFlush(st.window->renderer());
    // Game points (y up) to pixels (y down), as the renderer does.
    engine::Affine toPixel{1, 0, 0, -1, 0, kHeight};
    collect(*d.sceneToDraw(), toPixel, *st.renderer, st.raw);
    st.ok = true;
    return st;
  }();
  return s;
}

void BM_GameRenderer(benchmark::State& state) {
  Stage& s = stage();
  if (!s.ok) {
    state.SkipWithError("no offscreen renderer or no play area");
    return;
  }
  auto& d = engine::Director::instance();
  for (auto _ : state) {
    s.renderer->drawFrame(d);
    SDL_RenderFlush(s.window->renderer());
  }
  state.counters["pictures"] = static_cast<double>(s.renderer->drawsLastFrame());
}
BENCHMARK(BM_GameRenderer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RawSdlBaseline(benchmark::State& state) {
  Stage& s = stage();
  if (!s.ok) {
    state.SkipWithError("no offscreen renderer or no play area");
    return;
  }
  SDL_Renderer* r = s.window->renderer();
  for (auto _ : state) {
    SDL_RenderSetViewport(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const RawDraw& draw : s.raw) {
      SDL_SetTextureColorMod(draw.texture, draw.colour.r, draw.colour.g, draw.colour.b);
      SDL_SetTextureAlphaMod(draw.texture, draw.colour.a);
      SDL_RenderCopyExF(r, draw.texture, &draw.source, &draw.dst, draw.angle, nullptr, draw.flip);
    }
    SDL_RenderFlush(r);
  }
  state.counters["pictures"] = static_cast<double>(s.raw.size());
}
BENCHMARK(BM_RawSdlBaseline)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Pictures and labels go while SDL is up.
  Stage& s = stage();
  engine::Director::instance().setTextMeasurer(nullptr);
  s.runner.reset();
  s.renderer.reset();
  s.window.reset();
  s.system.reset();
  return 0;
}
