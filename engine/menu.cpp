/*
 * Turns a touch into a button press. Menu::create registers one listener whose callbacks feed
 * touchBegan, touchMoved and touchEnded; active_ carries the held item from one to the next, and
 * itemAt finds the item under the finger. Items swap their pictures and run their callback when
 * the menu tells them to.
 */
#include "engine/menu.h"

#include "engine/director.h"
#include "engine/events.h"
#include "engine/inspector.h"
#include "engine/sprite.h"

namespace engine {
namespace {
// The item a finger holds may have been taken off the menu meanwhile.
bool holds(const Node* menu, const Node* item) {
  // Compares addresses only and never reads through item, which may already be destroyed.
  for (const Node* c : menu->children()) {
    if (c == item) return true;
  }
  return false;
}
}  // namespace

MenuItemImage::MenuItemImage() { anchor_ = Vec2(0.5f, 0.5f); }

MenuItemImage* MenuItemImage::create(const std::string& normalPicture, const std::string& pressedPicture,
                                     Callback callback, std::string callbackName) {
  auto* item = new MenuItemImage();
  Director::instance().poolNode(item);
  item->normal_ = Sprite::create(normalPicture);
  // Without a pressed picture the normal one is used for both states.
  item->pressed_ = Sprite::create(pressedPicture.empty() ? normalPicture : pressedPicture);
  for (Sprite* s : {item->normal_, item->pressed_}) {
    s->setAnchorPoint(Vec2(0, 0));
    item->addChild(s);
  }
  item->pressed_->setVisible(false);
  // The hit area comes from the normal picture alone, so it stays the same while the pressed one
  // shows.
  item->setContentSize(item->normal_->contentSize());
  item->callback_ = std::move(callback);
  item->callbackName_ = std::move(callbackName);
  return item;
}

void MenuItemImage::selected() {
  selected_ = true;
  normal_->setVisible(false);
  pressed_->setVisible(true);
}

void MenuItemImage::unselected() {
  selected_ = false;
  normal_->setVisible(true);
  pressed_->setVisible(false);
}

void MenuItemImage::activate() {
  if (enabled_ && callback_) callback_(this);
}

void MenuItemImage::inspect(Inspector& out) const {
  out.value("picture", normal_->pictureName());
  Node::inspect(out);
  out.value("callback", callbackName_);
}

Menu::Menu() = default;

Menu* Menu::create(std::vector<MenuItemImage*> items) {
  auto* menu = new Menu();
  Director::instance().poolNode(menu);
  menu->setContentSize(Director::instance().winSize());
  for (MenuItemImage* item : items) {
    if (item != nullptr) menu->addChild(item);
  }
  // Menus hear touches above their layer's own handlers, and take the ones
  // they use, whatever the layer's touch switch says.
  auto l = TouchListener::make();
  l->setSwallowTouches(true);
  l->ignoresLayerSwitch = true;
  // The bare menu pointer relies on the listener being registered for the menu: Node's destructor
  // removes the listeners of a dying node.
  l->onTouchBegan = [menu](Touch* t) { return menu->touchBegan(t->location()); };
  l->onTouchMoved = [menu](Touch* t) { menu->touchMoved(t->location()); };
  l->onTouchEnded = [menu](Touch* t) { menu->touchEnded(t->location()); };
  l->onTouchCancelled = [menu](Touch*) {
    // A cancelled touch restores the normal picture without running the callback.
    if (menu->active_ != nullptr && holds(menu, menu->active_)) menu->active_->unselected();
    menu->active_ = nullptr;
  };
  Director::instance().eventDispatcher().addListener(std::move(l), menu);
  return menu;
}

MenuItemImage* Menu::itemAt(Vec2 world) const {
  Vec2 local = convertToNodeSpace(world);
  const auto& kids = children();
  // Walking the drawing order backwards tests the topmost item first. Bounding boxes are in the
  // menu's space, hence the converted point.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItemImage*>(*it);
    // Visibility hides from drawing only; an invisible item is hit all the same.
    if (item != nullptr && item->isEnabled() && item->boundingBox().containsPoint(local)) {
      return item;
    }
  }
  return nullptr;
}

bool Menu::touchBegan(Vec2 world) {
  // A second finger is declined while an item is held, so active_ always belongs to one touch.
  if (!enabled_ || active_ != nullptr) return false;
  active_ = itemAt(world);
  if (active_ == nullptr) return false;
  active_->selected();
  return true;
}

void Menu::touchMoved(Vec2 world) {
  // An item taken off the menu is dropped without being called, and the rest of the touch does
  // nothing.
  if (active_ != nullptr && !holds(this, active_)) active_ = nullptr;
  if (active_ == nullptr) return;
  // Sliding off shows the normal picture but keeps the item held, so sliding back presses it
  // again.
  bool over = itemAt(world) == active_;
  if (over && !active_->isSelected()) active_->selected();
  if (!over && active_->isSelected()) active_->unselected();
}

void Menu::touchEnded(Vec2 world) {
  MenuItemImage* item = active_;
  // Cleared before the callback runs, so the menu has nothing left to update afterwards, even if
  // the callback removes the item or the menu itself.
  active_ = nullptr;
  if (item == nullptr || !holds(this, item)) return;
  item->unselected();
  if (itemAt(world) == item) item->activate();
}

}  // namespace engine
