// A purchase is saved whole or not at all: its keys are written in order and
// committed by one flush at its end.
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/save_store.h"
#include "engine/store/read_only_copy.h"
#include "game/app/save_identity.h"
#include "tests/support/recording_store.h"
#include "tests/upgrades/shop_run.h"

namespace fryvale::testing {
namespace {

using test_support::RecordingStore;

// Records the store calls of one purchase and then reads the save file back. The shop is opened
// and the row selected on the ordinary store; only then does a recording store on the same file
// take its place, so the list holds the calls of the press alone. Expected and recorded lists are
// compared as wholes, so their order counts.
struct Commit {
  const char* name;
  int row;
  std::string before;
  std::vector<std::string> calls;
};

void PrintTo(const Commit& c, std::ostream* os) { *os << c.name; }

class PurchaseCommitTest : public ShopTest, public ::testing::WithParamInterface<Commit> {
 protected:
  std::vector<std::string> calls;
};

TEST_P(PurchaseCommitTest, WritesInOrderThenFlushesOnce) {
  const Commit& c = GetParam();
  openShop(c.before);
  select(c.row);
  auto& director = engine::Director::instance();
  // One store owns a save at a time: the runner's lets go of it first.
  director.setStore(engine::SaveStore::openInMemory());
  director.setStore(std::make_unique<RecordingStore>(engine::SaveStore::open(runner->savePath(), kSaveIdentity), calls));
  tapBuy();
  EXPECT_EQ(calls, c.calls);

  // Every value is on disk once the press has been handled.
  std::vector<engine::SaveStore::Entry> onDisk;
  ASSERT_TRUE(engine::readSaveReadOnly(runner->savePath(), kSaveIdentity, onDisk));
  for (const auto& e : onDisk) EXPECT_EQ(e.value, director.store().getInt(e.key)) << e.key;
}

// The balance is the remainder: 1500 - 1000 = 500 and 6000 - 5000 = 1000. The cupcake refill and
// the machine's switch come after the coins but before the flush. With 999 coins against 1000
// there is not even a flush.
INSTANTIATE_TEST_SUITE_P(
    Purchases, PurchaseCommitTest,
    ::testing::Values(
        Commit{"HotDogGrillPanWithItsPartner", 6, "store int globleCoin 1500\n",
               {"globleHotdogBurn=1", "globleHotdogPan=1", "globleHotdogLock=1", "globleCoin=500", "flush"}},
        Commit{"HotDogTabletopWithItsPartner", 7, "store int globleCoin 1000\n",
               {"globleHotdogLock=1", "globleHotdogBurn=1", "globleHotdogPan=1", "globleCoin=0", "flush"}},
        Commit{"LastBurgerFryPan", 2, "store int globleBurgerBurn 3\nstore int globleCoin 3000\n",
               {"globleBurgerBurn=4", "globleBurgerPan=3", "globleCoin=0", "flush"}},
        Commit{"SecondCupcakes", 16, "store bool globleFlagCupcake true\nstore int globleCoin 2000\n",
               {"globleCupcake=2", "globleCoin=0", "globleRemainCupcake=11", "flush"}},
        Commit{"FryMachine", 17, "store int globleCoin 6000\n",
               {"globleFlagFryMachine=true", "globleCoin=1000", "globleFlagTogal=true", "flush"}},
        Commit{"TooFewCoins", 0, "store int globleCoin 999\n", {}}),
    [](const ::testing::TestParamInfo<Commit>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
