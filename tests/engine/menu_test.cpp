// Image menus: above everything of their layer, working while the layer's
// touch switch is off and while the engine is paused; pressed picture while
// held, callback only when released on the item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// A layer holds a menu with one 100 x 40 item and has a recording touch listener of its own;
// touches sent to the director then show who receives them. presses and lastSender tell what the
// item's callback did, and layerHeard what the menu let through. The layer's switch starts off, so
// layerHeard can only fill after a test turns it on. Touch points come from onItem, which is
// worked out at each call and so follows a menu that was moved or scaled.
class MenuTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The pictures must exist before the item is created from them, and the asset folder is set up
    // by the base SetUp.
    writePng(assets.file("btn.png"), 100, 40);
    writePng(assets.file("btn_down.png"), 100, 40);
    layer = engine::Layer::create();  // both switches off, as screens start
    scene->addChild(layer);
    item = engine::MenuItemImage::create("btn.png", "btn_down.png",
                                         [this](engine::Node* sender) {
                                           ++presses;
                                           lastSender = sender;
                                         },
                                         "goHome");
    item->setPosition(300, 200);
    menu = engine::Menu::create(item);
    menu->setPosition(0, 0);
    layer->addChild(menu, 1200);

    auto l = engine::TouchListener::make();
    l->onTouchBegan = [this](engine::Touch*) {
      layerHeard.push_back("began");
      return true;
    };
    l->onTouchEnded = [this](engine::Touch*) { layerHeard.push_back("ended"); };
    d.eventDispatcher().addListener(std::move(l), layer);
  }

  // The middle of the item, in window space.
  Vec2 onItem() const {
    engine::Rect box = item->boundingBox();
    // The item's box is in the menu's space, so the menu does the conversion. With the menu at (0,
    // 0) the result is (300, 200), the item's own position.
    return menu->convertToWorldSpace(Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
  }
  Vec2 offItem() const { return Vec2(900, 700); }

  void tapAt(Vec2 p) {
    d.touchBegan(1, p);
    d.touchEnded(1, p);
  }

  engine::Layer* layer = nullptr;
  engine::MenuItemImage* item = nullptr;
  engine::Menu* menu = nullptr;
  int presses = 0;
  engine::Node* lastSender = nullptr;
  std::vector<std::string> layerHeard;
};

TEST_F(MenuTest, WorksWhileItsLayersTouchSwitchIsOff) {
  tapAt(onItem());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(lastSender, item);
  EXPECT_TRUE(layerHeard.empty());
}

TEST_F(MenuTest, WorksWhilePaused) {
  d.pause();
  // A frame passes while paused, so the tap meets an engine that is already standing still.
  step();
  tapAt(onItem());
  EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, ShowsThePressedPictureWhileHeld) {
  d.touchBegan(1, onItem());
  EXPECT_TRUE(item->isSelected());
  EXPECT_TRUE(item->pressedImage()->isVisible());
  EXPECT_FALSE(item->normalImage()->isVisible());
  EXPECT_EQ(presses, 0) << "the callback runs on release, not on press";
  d.touchEnded(1, onItem());
  EXPECT_FALSE(item->isSelected());
  EXPECT_TRUE(item->normalImage()->isVisible());
  EXPECT_FALSE(item->pressedImage()->isVisible());
  EXPECT_EQ(presses, 1);
}

struct ReleaseCase {
  const char* name;
  bool beginOnItem;
  bool moveOff;
  bool endOnItem;
  int presses;
};

TEST_F(MenuTest, CallbackRunsOnlyWhenReleasedOnTheItem) {
  // The columns are begin on the item, move off it, end on it, and the presses expected.
  const ReleaseCase cases[] = {
      {"tap", true, false, true, 1},
      {"slide off and back", true, true, true, 1},
      {"slide off", true, true, false, 0},
      {"end off", true, false, false, 0},
      {"begin elsewhere, end on it", false, false, true, 0},
  };
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    presses = 0;
    d.touchBegan(1, c.beginOnItem ? onItem() : offItem());
    if (c.moveOff) d.touchMoved(1, offItem());
    Vec2 end = c.endOnItem ? onItem() : offItem();
    // The finger travels to its end point before it lifts, so the menu has seen the final place by
    // the time of release.
    d.touchMoved(1, end);
    d.touchEnded(1, end);
    EXPECT_EQ(presses, c.presses);
    // Selection must be gone after each row, even without a press, or the pressed picture would
    // stay up.
    EXPECT_FALSE(item->isSelected());
  }
}

TEST_F(MenuTest, TakesTouchesOnItemsAboveTheLayerAndPassesTheRestOn) {
  // With the switch on, an empty layerHeard means that the menu kept the touch and not that the
  // layer was shut.
  layer->setTouchSwitch(true);
  tapAt(onItem());
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(layerHeard.empty()) << "the menu swallows touches on its items";
  tapAt(offItem());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(layerHeard, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(MenuTest, ItemsHitWhereTheyAreDrawn) {
  // A menu moved and scaled: the item is hit at its place on screen.
  menu->setPosition(100, 50);
  menu->setScale(2);
  Vec2 centre = onItem();
  // The menu's scale applies to the item's position too: (100 + 600, 50 + 400) = (700, 450).
  EXPECT_EQ(centre, Vec2(100 + 2 * 300, 50 + 2 * 200));
  // The doubled item reaches 100 to each side and 40 up and down from its centre, so (95, 35) is
  // inside and 105 to the right is not.
  tapAt(centre + Vec2(95, 35));  // inside the doubled 200 x 80 item
  EXPECT_EQ(presses, 1);
  tapAt(centre + Vec2(105, 0));  // just outside
  EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, DisabledItemsAndMenusDoNothing) {
  item->setEnabled(false);
  tapAt(onItem());
  EXPECT_EQ(presses, 0);
  // The item is enabled again so that the second miss is due to the menu alone.
  item->setEnabled(true);
  menu->setEnabled(false);
  tapAt(onItem());
  EXPECT_EQ(presses, 0);
}

TEST_F(MenuTest, InvisibleItemsAndMenusAreHitAllTheSame) {
  // Visibility hides from drawing only; a menu hidden by scale 0 is not hit.
  item->setVisible(false);
  tapAt(onItem());
  EXPECT_EQ(presses, 1);
  item->setVisible(true);
  menu->setVisible(false);
  tapAt(onItem());
  // The count runs on through this test: one press with the item invisible and one with the menu
  // invisible.
  EXPECT_EQ(presses, 2);
  menu->setVisible(true);
  // The point is taken before the scale becomes 0, since onItem() would afterwards give the menu's
  // own position.
  Vec2 at = onItem();
  menu->setScale(0);
  tapAt(at);
  EXPECT_EQ(presses, 2);
}

TEST_F(MenuTest, AnItemRemovedWhileHeldIsForgotten) {
  d.touchBegan(1, onItem());
  // The menu is tracking this item between press and release, and must drop it here or the later
  // events would reach a destroyed node.
  item->removeFromParent();
  step();  // the item is gone
  // Fixed points are used from here on, because onItem() would read the item that is gone.
  d.touchMoved(1, Vec2(10, 10));
  d.touchEnded(1, Vec2(10, 10));
  EXPECT_EQ(presses, 0);
}

TEST_F(MenuTest, ACallbackMayCloseItsOwnMenu) {
  auto* closing = engine::MenuItemImage::create("btn.png", "btn_down.png",
                                                [&](engine::Node* sender) { sender->parent()->removeFromParent(); },
                                                "closePopup");
  closing->setPosition(600, 500);
  auto* m = engine::Menu::create(closing);
  m->setPosition(0, 0);
  layer->addChild(m, 1200);
  // The callback removes the menu while that menu is still handling the release, so the engine
  // must cope with its removal partway through the touch.
  tapAt(Vec2(600, 500));
  step();
  // A second tap at the same place must find nothing. The one child counted below is the fixture's
  // own menu.
  tapAt(Vec2(600, 500));
  EXPECT_EQ(layer->children().size(), 1u);
}

TEST_F(MenuTest, ASecondFingerOnTheMenuPassesOn) {
  layer->setTouchSwitch(true);
  d.touchBegan(1, onItem());
  // The menu follows one finger at a time: finger 2 goes to the layer although it is on the item,
  // and finger 1 still completes its press.
  d.touchBegan(2, onItem());
  d.touchEnded(2, onItem());
  d.touchEnded(1, onItem());
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(layerHeard, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(MenuTest, ACallbackMayReplaceTheScene) {
  engine::Scene* next = nullptr;
  auto* leaving = engine::MenuItemImage::create("btn.png", "btn_down.png",
                                                [&](engine::Node*) {
                                                  next = engine::Scene::create();
                                                  d.replaceScene(next, 1.0f);
                                                },
                                                "goNext");
  leaving->setPosition(600, 500);
  auto* m = engine::Menu::create(leaving);
  m->setPosition(0, 0);
  layer->addChild(m, 1200);
  tapAt(m->convertToWorldSpace(leaving->position()));
  // The callback runs within the tap itself, so next is set before any step is taken.
  ASSERT_NE(next, nullptr);
  // 120 frames are two seconds, twice the length of the one-second transition, so it must have
  // ended.
  steps(120);
  EXPECT_EQ(d.runningScene(), next);
  EXPECT_FALSE(d.isTransitioning());
}

}  // namespace
}  // namespace engine_test
