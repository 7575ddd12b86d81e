// Engine costs: (a) one frame step of a large scene with running actions and
// timers, (b) building and tearing down the level select's shape of tree,
// (c) one sprite running many short actions one after another.
// Per-node and per-action figures come out as counters (seconds per item).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace {

// A 1 x 1 grey PNG: the cache only reads the size, so one file serves every name.
const unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x3a, 0x7e, 0x9b, 0x55, 0x00,
    0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x68, 0x00, 0x00, 0x00, 0x82, 0x00, 0x81,
    0x77, 0xcd, 0x72, 0xb6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

const char* const kPictures[] = {"level_button.png", "star_on.png", "star_off.png", "lock.png", "glow.png"};

// Pictures in a folder of their own for the whole run.
class BenchAssets {
 public:
  BenchAssets() {
    dir_ = (std::filesystem::temp_directory_path() / ("fryvale-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir_);
    for (const char* name : kPictures) {
      std::ofstream out(dir_ + "/" + name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng);
    }
  }
  ~BenchAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

const BenchAssets& assets() {
  static BenchAssets a;
  return a;
}

// A node with a timer callback that does a little work.
class Ticker : public engine::Node {
 public:
  static Ticker* create() {
    auto* t = new Ticker();
    engine::Director::instance().poolNode(t);
    return t;
  }
  void tick(float) { ++ticks; }
  int ticks = 0;

 private:
  Ticker() = default;
};

engine::Scene* freshScene() {
  engine::Director& d = engine::Director::instance();
  d.reset();
  engine::setLogSink([](const std::string&) {});
  d.setAudio(std::make_unique<engine::HeadlessAudio>());
  d.textureCache().setAssetDir(assets().dir());
  engine::Scene* scene = engine::Scene::create();
  d.runWithScene(scene);
  return scene;
}

// (a) args: nodes, running actions, timers. Nodes hang as parents of nine
// children under one layer; actions go on distinct nodes and never end.
void BM_FrameStep(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  const int actions = static_cast<int>(state.range(1));
  const int timers = static_cast<int>(state.range(2));
  engine::Director& d = engine::Director::instance();
  engine::Scene* scene = freshScene();
  engine::Layer* layer = engine::Layer::create();
  scene->addChild(layer);
  std::vector<engine::Node*> all;
  engine::Node* parent = nullptr;
  for (int i = 0; i < nodes - timers; ++i) {
    engine::Sprite* s = engine::Sprite::create(kPictures[i % 5]);
    s->setPosition(static_cast<float>(i % 1024), static_cast<float>(i % 768));
    if (i % 10 == 0) {
      layer->addChild(s, i % 3);
      parent = s;
    } else {
      parent->addChild(s, i % 4);
    }
    all.push_back(s);
  }
  for (int i = 0; i < actions; ++i) {
    engine::Node* n = all[static_cast<size_t>(i) * all.size() / static_cast<size_t>(actions)];
    n->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.7f, engine::Vec2(10, 5)), engine::ScaleTo::create(0.3f, 1.1f),
        engine::MoveBy::create(0.7f, engine::Vec2(-10, -5)), engine::ScaleTo::create(0.3f, 1.0f))));
  }
  for (int i = 0; i < timers; ++i) {
    Ticker* t = Ticker::create();
    layer->addChild(t);
    t->schedule(&Ticker::tick, 0.1f + 0.01f * static_cast<float>(i % 10), engine::kRepeatForever, 0);
  }
  d.step(1.0 / 60);  // start everything

  for (auto _ : state) {
    d.step(1.0 / 60);
  }
  state.counters["per_node"] = benchmark::Counter(nodes, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
  if (actions > 0) {
    state.counters["per_action"] = benchmark::Counter(
        actions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
  d.reset();
  engine::setLogSink({});
}
BENCHMARK(BM_FrameStep)
    ->ArgNames({"nodes", "actions", "timers"})
    ->Args({10000, 0, 0})
    ->Args({10000, 500, 50})
    ->Args({10000, 5000, 50})
    ->Args({1000, 500, 50})
    ->Unit(benchmark::kMicrosecond);

// (b) The level select's shape: 1,000 buttons with 7 children each (three
// stars, a lock, a glow, a number label and a best-score label), built into
// the running scene and torn down again.
void BM_BuildAndTearDown(benchmark::State& state) {
  const int parents = static_cast<int>(state.range(0));
  constexpr int kChildren = 7;
  engine::Director& d = engine::Director::instance();
  engine::Scene* scene = freshScene();
  for (auto _ : state) {
    engine::Layer* page = engine::Layer::create();
    scene->addChild(page);
    for (int i = 0; i < parents; ++i) {
      engine::Sprite* button = engine::Sprite::create("level_button.png");
      button->setPosition(static_cast<float>(100 + (i % 5) * 180), static_cast<float>(600 - (i / 5 % 4) * 150));
      page->addChild(button, 1);
      for (int s = 0; s < 3; ++s) {
        engine::Sprite* star = engine::Sprite::create(s < i % 4 ? "star_on.png" : "star_off.png");
        star->setPosition(static_cast<float>(20 + 30 * s), 10);
        button->addChild(star, 1);
      }
      button->addChild(engine::Sprite::create("lock.png"), 2);
      button->addChild(engine::Sprite::create("glow.png"), -1);
      button->addChild(engine::Label::create(engine::format("%d", i + 1), "BRLNSB_0.TTF", 30), 3);
      button->addChild(engine::Label::create(engine::format("%d", i * 7), "BRLNSB_0.TTF", 18), 3);
    }
    page->removeFromParent();
    d.step(1.0 / 60);  // frees the page at the end of the step
  }
  state.counters["per_node"] =
      benchmark::Counter(parents * (1 + kChildren),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  d.reset();
  engine::setLogSink({});
}
BENCHMARK(BM_BuildAndTearDown)->Arg(1000)->Unit(benchmark::kMillisecond);

// (c) A long level runs thousands of short actions on the same sprites. One
// sprite runs 100,000 one-step moves in turn; ended actions must be let go,
// so the heap stays flat and the last actions cost what the first did.
void BM_ManyShortActionsInTurn(benchmark::State& state) {
  const int actions = static_cast<int>(state.range(0));
  const int window = actions / 10;
  engine::Director& d = engine::Director::instance();
  engine::Scene* scene = freshScene();
  engine::Sprite* sprite = engine::Sprite::create(kPictures[0]);
  scene->addChild(sprite);
  using Clock = std::chrono::steady_clock;
  double firstSeconds = 0, lastSeconds = 0;
  double heapGrowth = 0;
  for (auto _ : state) {
    sprite->setPosition(0, 0);
    size_t heapBefore = mallinfo2().uordblks;
    Clock::time_point windowStart = Clock::now();
    for (int i = 0; i < actions; ++i) {
      if (i == window) firstSeconds += std::chrono::duration<double>(Clock::now() - windowStart).count();
      if (i == actions - window) windowStart = Clock::now();
      sprite->runAction(engine::MoveBy::create(1.0f / 60, engine::Vec2(1, 0)));
      d.step(1.0 / 60);
    }
    lastSeconds += std::chrono::duration<double>(Clock::now() - windowStart).count();
    heapGrowth += static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore);
  }
  double runs = static_cast<double>(state.iterations());
  state.counters["per_action"] = benchmark::Counter(
      actions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["first_10pc_per_action"] = firstSeconds / runs / window;
  state.counters["last_10pc_per_action"] = lastSeconds / runs / window;
  state.counters["heap_growth_bytes"] = heapGrowth / runs;
  d.reset();
  engine::setLogSink({});
}
BENCHMARK(BM_ManyShortActionsInTurn)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
