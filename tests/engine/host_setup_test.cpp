// A host's set-up description reaches the director whole: every backend it
// names is the one in use, a given seed makes the same draws as seeding by
// hand, and each host method answers under its own name only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/backend.h"
#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/host_setup.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

// The same seed goes into the description and into the generator seeded by hand, so the two
// sequences can be compared draw by draw.
constexpr uint32_t kSeed = 20240;
constexpr int kDraws = 8;

// Stands in for a real renderer. The test compares only its address, so an empty drawFrame is
// enough.
struct NoDrawing : engine::Renderer {
  void drawFrame(engine::Director&) override {}
};

struct FixedMeasure : engine::TextMeasurer {
  engine::Size measure(const std::string&, const std::string&, float) override { return {1, 1}; }
};

// The director is reset after the base set-up, so each test's setUpHost call starts from a reset
// director.
class HostSetupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    d.reset();
  }
};

TEST_F(HostSetupTest, EveryPartOfTheDescriptionIsTheOneInUse) {
  NoDrawing renderer;
  FixedMeasure measurer;
  auto store = engine::SaveStore::openInMemory();
  auto audio = std::make_unique<engine::HeadlessAudio>();
  // The raw addresses are taken before the moves below, which leave the two local owners empty.
  // They serve for identity checks only.
  engine::SaveStore* storeSeen = store.get();
  engine::Audio* audioSeen = audio.get();

  engine::HostSetup host;
  host.title = "Kitchen";
  host.points = {800, 600};
  host.assetDir = "/somewhere/assets";
  host.store = std::move(store);
  host.audio = std::move(audio);
  host.seed = kSeed;
  // The renderer and the measurer go in as plain pointers, so the test still owns them, unlike the
  // store and the audio, which are moved in.
  host.renderer = &renderer;
  host.textMeasurer = &measurer;
  engine::setUpHost(d, std::move(host));

  // An assertion, because the next line dereferences the view.
  ASSERT_NE(d.view(), nullptr);
  EXPECT_EQ(d.view()->title(), "Kitchen");
  EXPECT_EQ(d.winSize().width, 800);
  EXPECT_EQ(d.winSize().height, 600);
  EXPECT_EQ(d.textureCache().assetDir(), "/somewhere/assets");
  EXPECT_EQ(&d.store(), storeSeen);
  EXPECT_EQ(&d.audio(), audioSeen);
  EXPECT_EQ(d.renderer(), &renderer);
  EXPECT_EQ(d.textMeasurer(), &measurer);

  // Eight draws must match from the first one on. A single extra draw from the director's
  // generator during set-up would shift its sequence and fail here.
  engine::Random byHand;
  byHand.seed(kSeed);
  for (int i = 0; i < kDraws; ++i) EXPECT_EQ(d.random().next(), byHand.next()) << "draw " << i;
}

TEST_F(HostSetupTest, EachHostMethodAnswersUnderItsOwnNameAndSignatureOnly) {
  std::vector<std::string> asked;
  engine::HostSetup host;
  host.hostClass = "org/example/Activity";
  host.hostMethods = {"First", "Second"};
  host.onHostMethod = [&](const std::string& name) { asked.push_back(name); };
  engine::setUpHost(d, std::move(host));

  struct Lookup {
    const char* className;
    const char* name;
    const char* signature;
    bool found;
  };
  // The two hits ask for Second before First, so the recorded order follows the lookups and not
  // the order of hostMethods. Each of the three misses differs from a hit in one part: signature,
  // class or name.
  const Lookup lookups[] = {
      {"org/example/Activity", "Second", "()V", true},
      {"org/example/Activity", "First", "()V", true},
      {"org/example/Activity", "First", "(I)V", false},
      {"org/example/Other", "First", "()V", false},
      {"org/example/Activity", "Third", "()V", false},
  };
  for (const Lookup& l : lookups) {
    auto found = d.host().findStaticMethod(l.className, l.name, l.signature);
    EXPECT_EQ(found.found, l.found) << l.className << " " << l.name << l.signature;
    // Called for misses too. As asked ends with two names only, calling a result that was not
    // found must not reach onHostMethod.
    found.call();
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"Second", "First"}));
}

// A scene change asked for during launch waits until launchFinished returns.
TEST_F(HostSetupTest, LaunchChangesTheSceneOnlyOnceItReturns) {
  struct Launcher : engine::Application {
    engine::Director& d;
    engine::Scene* during = nullptr;
    explicit Launcher(engine::Director& director) : d(director) {}
    bool launchFinished() override {
      d.runWithScene(engine::Scene::create());
      d.replaceScene(engine::Scene::create());
      // Taken while launchFinished is still running, after both requests. It must be the first
      // scene, not null and not the second.
      during = d.runningScene();
      return true;
    }
    void enteredBackground() override {}
    void willEnterForeground() override {}
  } app(d);
  engine::setUpHost(d, engine::HostSetup{});
  engine::launchApplication(d, app);
  ASSERT_NE(app.during, nullptr);
  // Only addresses are compared. Both scenes exist together inside launchFinished, so their
  // addresses differ.
  EXPECT_NE(d.runningScene(), app.during) << "the second scene replaced the first after the call";
}

}  // namespace
}  // namespace engine_test
