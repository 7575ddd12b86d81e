#pragma once
// The upgrade shop: eighteen kitchen items over three pages, bought with coins.
// Returns to the level select or to the play area, as globleKitchen says.
//
// The opacities of the list buttons, detail items and page tabs are the
// screen's state (the touch handler tests them): see the constants below.
#include "engine/events.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game/upgrades/upgrade_catalogue.h"

namespace engine {
class Inspector;
}

namespace fryvale {

class KitchenUpgrade : public engine::Layer {
 public:
  static constexpr int kRows = upgrades::kRows;
  // List buttons: on the current page and selectable / selected / on another page.
  static constexpr int kSelectable = 255;
  static constexpr int kSelected = 254;
  static constexpr int kHidden = 0;
  // Detail items of the selected row, and of the others.
  static constexpr int kShown = 255;
  // Page tabs: the current page, and the others.
  static constexpr int kCurrentTab = 150;
  static constexpr int kOtherTab = 255;

  static engine::Scene* scene();
  // Null when the set-up fails; otherwise pooled until a parent adopts it.
  static KitchenUpgrade* create();
  bool init() override;

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void onKeyReleased(int keyCode);

  // Buys the next step of the row, when one applies and the coins suffice.
  void purchase(int row);
  void clickedSound();

  const char* screenName() const override { return "KitchenUpgrade"; }
  void inspectFields(engine::Inspector& out) const override;

  engine::Sprite* popupBackground = nullptr;
  engine::Sprite* popupFrame = nullptr;
  engine::Sprite* backButton = nullptr;
  engine::Sprite* itemBox = nullptr;
  engine::Sprite* listButton[kRows] = {};
  engine::Sprite* buyButton[kRows] = {};
  engine::Sprite* coinIcon[kRows] = {};
  engine::Sprite* picture[kRows] = {};
  engine::Sprite* pageTab[upgrades::kPages] = {};
  engine::Sprite* line = nullptr;
  engine::Sprite* machineSwitch = nullptr;
  engine::Sprite* coinPanel = nullptr;
  engine::Label* coinLabel = nullptr;
  engine::Label* listTitle[kRows] = {};
  engine::Label* detailTitle[kRows] = {};
  engine::Label* priceText[kRows] = {};
  engine::KeyListener* keyListener = nullptr;
  engine::TouchListener* touchListener = nullptr;
  engine::Vec2 touchPoint;
  int selectedRow = 0;
  // Beyond the shop's own fields (the dump lists them only when there), null
  // while the notices are off: what a BUY without the coins says, and how
  // much of the selected row's item is owned.
  engine::Label* shopNoticeLabel = nullptr;
  engine::Label* shopOwnedLabel = nullptr;

 private:
  KitchenUpgrade() = default;
  void listenToInput();
  // The touch's location in the layer's space, into touchPoint.
  void keepTouchPoint(engine::Touch* touch);
  void buildFixedElements();
  void buildRow(int row);
  void showNoMoreUpdate(int row);
  // Shows the row's details and marks its list button selected.
  void selectRow(int row);
  // Hides the selected row's details and gives its list button the plain image.
  void deselectRow();
  void showPage(int page);
  void placeMachineSwitch();
  // Flips the fry machine on or off; the caller flushes the store.
  void flipMachineSwitch();
  void leave();
  // The row's price text and picture for its next purchase, from the store.
  void showNextPurchase(int row);
  // The notices (shop_notices.cpp).
  void buildNotices();
  void showOwned(int row);
  void answerUnpaidPurchase(int row);
  bool tapBackButton();
  void tapMachineSwitch();
  bool tapRow(int row);
  void tapPageTabs();
};

}  // namespace fryvale
