// Draw time of the busiest screen (a fully upgraded play area with its
// customers in) on SDL's software renderer at 1920 x 1080 and 1024 x 768,
// beside a baseline in the same run: the program a newcomer would write,
// which loads each picture itself with SDL_image, leaves blending on and
// draws every picture scaled with SDL_RenderCopyEx each frame. Nothing the
// game's renderer keeps reaches the baseline. Both flush the renderer, so
// the pixels are really written. One memcpy of the frame is the floor the
// figures are read against. The game's frame is drawn once more on SDL's
// OpenGL renderer, where what counts is how many calls it hands to SDL and
// the memory of the atlas's pages that makes them few.
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bar_indicator.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/pixel_density.h"
#include "engine/scene.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/picture_store.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_system.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "tools/sim/kitchen_saves.h"
#include "tools/sim/runner.h"

namespace {

constexpr double kPi = 3.14159265358979;

// One picture drawn by the baseline.
struct RawDraw {
  SDL_Texture* texture;
  SDL_Rect source;
  SDL_FRect dst;
  double angle;
  SDL_RendererFlip flip;
  SDL_Color colour;
};

// The baseline's own pictures and label texts, loaded the plain way.
class RawPictures {
 public:
  explicit RawPictures(SDL_Renderer* r) : renderer_(r) {}
  ~RawPictures() {
    for (auto& [path, t] : pictures_) {
      if (t != nullptr) SDL_DestroyTexture(t);
    }
    for (SDL_Texture* t : texts_) SDL_DestroyTexture(t);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  }
  SDL_Texture* picture(const std::string& path) {
    auto it = pictures_.find(path);
    if (it != pictures_.end()) return it->second;
    SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
    if (t != nullptr) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    pictures_[path] = t;
    return t;
  }
  SDL_Texture* text(const engine::Label& label, float density) {
    std::string path = engine::Director::instance().textureCache().pathFor(label.fontFile());
    int pixels = std::max(1, static_cast<int>(std::lround(label.fontSize() * density)));
    TTF_Font*& font = fonts_[path + "@" + std::to_string(pixels)];
    if (font == nullptr) font = TTF_OpenFont(path.c_str(), pixels);
    if (font == nullptr || label.text().empty()) return nullptr;
    engine::Color4B c = label.textColor();
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, label.text().c_str(), SDL_Color{c.r, c.g, c.b, c.a}, 0);
    if (s == nullptr) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t != nullptr) texts_.push_back(t);
    return t;
  }

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> pictures_;
  std::map<std::string, TTF_Font*> fonts_;
  std::vector<SDL_Texture*> texts_;
};

// The file a picture drawn at density would be loaded from: its hd twin
// where the game would draw that one too, so both draw as many pixels.
std::string fileFor(const engine::Texture& t, float density) {
  if (density > engine::sdl::PictureStore::kHdDensity) {
    std::string twin = engine::sdl::PictureStore::twinPathOf(t.path());
    if (SDL_RWops* f = SDL_RWFromFile(twin.c_str(), "rb")) {
      SDL_RWclose(f);
      return twin;
    }
  }
  return t.path();
}

// Where a node's picture lands, the way a hand-written SDL program would
// place it: centre, size from the scale, turn from the rotation.
void collect(const engine::Node& node, const engine::Affine& parent, RawPictures& pictures, engine::Size frame,
             std::vector<RawDraw>& out) {
  if (!node.isVisible()) return;
  engine::Affine world = parent * node.nodeToParentTransform();
  const auto& children = node.children();
  size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i) collect(*children[i], world, pictures, frame, out);
  SDL_Texture* texture = nullptr;
  engine::Rect part(0, 0, 1, 1);
  const engine::Texture* picture = nullptr;
  if (auto* s = dynamic_cast<const engine::Sprite*>(&node)) {
    picture = s->texture();
  } else if (auto* b = dynamic_cast<const engine::BarIndicator*>(&node)) {
    if (b->sprite() != nullptr && b->percentage() > 0) {
      picture = b->sprite()->texture();
      part = b->revealedFraction();
    }
  }
  engine::Size size = node.contentSize();
  bool shown = node.opacity() > 0 && size.width > 0 && size.height > 0;
  if (shown && picture != nullptr && !picture->isPlaceholder()) {
    texture = pictures.picture(fileFor(*picture, engine::pictureDensity(world)));
  } else if (auto* l = dynamic_cast<const engine::Label*>(&node); shown && l != nullptr) {
    texture = pictures.text(*l, engine::textDensity(world));
  }
  if (texture != nullptr) {
    engine::Vec2 centre = world.apply({size.width * (part.minX() + part.maxX()) / 2,
                                       size.height * (part.minY() + part.maxY()) / 2});
    float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
    float w = sx * size.width * part.size.width, h = sy * size.height * part.size.height;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    bool onFrame = dst.x < frame.width && dst.y < frame.height && dst.x + w > 0 && dst.y + h > 0;
    if (onFrame && w > 0 && h > 0) {
      int tw = 0, th = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
      SDL_Rect source{static_cast<int>(part.minX() * tw), static_cast<int>((1 - part.maxY()) * th),
                      static_cast<int>(part.size.width * tw), static_cast<int>(part.size.height * th)};
      double angle = std::atan2(world.b, world.a) * 180.0 / kPi;
      engine::Color3B c = node.color();
      out.push_back({texture, source, dst, angle, node.isFlippedX() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                     SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(node.opacity())}});
    }
  }
  for (; i < children.size(); ++i) collect(*children[i], world, pictures, frame, out);
}

// The busiest kitchen at one window size, drawn by the game and by the
// baseline, on one renderer (software unless driver names another).
struct Stage {
  engine::Size size;
  std::string driver;
  std::unique_ptr<fryvale::sim::Runner> runner;
  std::unique_ptr<engine::sdl::SdlSystem> system;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<engine::sdl::SdlRenderer> renderer;
  std::unique_ptr<RawPictures> rawPictures;
  std::vector<RawDraw> raw;
  bool ok = false;

  ~Stage() {
    // Pictures and labels go while SDL is up.
    engine::Director::instance().setTextMeasurer(nullptr);
    runner.reset();
    rawPictures.reset();
    renderer.reset();
    if (sdl != nullptr) SDL_DestroyRenderer(sdl);
    if (window != nullptr) SDL_DestroyWindow(window);
    system.reset();
  }
};

std::unique_ptr<Stage> current;

Stage& stage(engine::Size size, const std::string& driver = "software") {
  if (current && current->size == size && current->driver == driver) return *current;
  current.reset();
  current = std::make_unique<Stage>();
  Stage& st = *current;
  st.size = size;
  st.driver = driver;
  engine::sdl::useOffscreenVideo();
  fryvale::sim::Options options;
  options.size = size;
  options.output = [](const std::string&) {};
  st.runner = std::make_unique<fryvale::sim::Runner>(std::move(options));
  st.system = std::make_unique<engine::sdl::SdlSystem>();
  if (!st.system->ok()) return st;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
  Uint32 flags = SDL_WINDOW_HIDDEN | (driver == "software" ? 0 : SDL_WINDOW_OPENGL);
  st.window = SDL_CreateWindow("bench", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height), flags);
  if (st.window == nullptr) return st;
  st.sdl = SDL_CreateRenderer(st.window, -1, driver == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  if (st.sdl == nullptr) return st;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(st.sdl, &info) != 0 || driver != info.name) return st;
  auto& d = engine::Director::instance();
  st.renderer = std::make_unique<engine::sdl::SdlRenderer>(st.sdl, d.textureCache());
  d.setTextMeasurer(&st.renderer->textMeasurer());
  std::string script = "launch\n" + fryvale::sim::fullyUpgradedStoreLines() + "open PlayArea 20\nwait 25\n";
  if (!st.runner->runScript(script).empty()) return st;
  // One frame uploads every picture and renders every label.
  st.renderer->drawFrame(d);
  SDL_RenderFlush(st.sdl);
  // Game points (y up) to pixels (y down), as the renderer does.
  engine::Affine toPixel{1, 0, 0, -1, 0, size.height};
  st.rawPictures = std::make_unique<RawPictures>(st.sdl);
  collect(*d.sceneToDraw(), toPixel, *st.rawPictures, size, st.raw);
  st.ok = true;
  return st;
}

engine::Size sizeOf(const benchmark::State& state) {
  return engine::Size(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
}

void gameFrames(benchmark::State& state, Stage& s) {
  if (!s.ok) {
    state.SkipWithError("no offscreen renderer or no play area");
    return;
  }
  auto& d = engine::Director::instance();
  for (auto _ : state) {
    s.renderer->drawFrame(d);
    SDL_RenderFlush(s.sdl);
  }
  state.counters["pictures"] = static_cast<double>(s.renderer->drawsLastFrame());
  state.counters["sdl_calls"] = static_cast<double>(s.renderer->sdlCallsLastFrame());
  constexpr double kMiB = 1 << 20;
  state.counters["atlas_MiB"] = static_cast<double>(s.renderer->atlas().pageBytes()) / kMiB;
  state.counters["own_textures_MiB"] = static_cast<double>(s.renderer->pictures().bytes()) / kMiB;
}

void BM_GameRenderer(benchmark::State& state) { gameFrames(state, stage(sizeOf(state))); }
BENCHMARK(BM_GameRenderer)->Args({1920, 1080})->Args({1024, 768})->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RawSdlBaseline(benchmark::State& state) {
  Stage& s = stage(sizeOf(state));
  if (!s.ok) {
    state.SkipWithError("no offscreen renderer or no play area");
    return;
  }
  SDL_Renderer* r = s.sdl;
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
BENCHMARK(BM_RawSdlBaseline)->Args({1920, 1080})->Args({1024, 768})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One copy of a frame's pixels: the least any frame can cost.
void BM_FrameMemcpy(benchmark::State& state) {
  size_t bytes = static_cast<size_t>(state.range(0) * state.range(1) * 4);
  std::vector<unsigned char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameMemcpy)->Args({1920, 1080})->Args({1024, 768})->Unit(benchmark::kMillisecond);

// On the OpenGL renderer (Mesa's llvmpipe here) the counter that matters is
// sdl_calls: how many calls one frame hands to SDL.
void BM_GameRendererOpenGl(benchmark::State& state) { gameFrames(state, stage(sizeOf(state), "opengl")); }
BENCHMARK(BM_GameRendererOpenGl)->Args({1920, 1080})->Args({1024, 768})->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  current.reset();
  return 0;
}
