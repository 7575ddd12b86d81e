#pragma once
// Menus of image buttons. A menu takes a touch that begins on one of its
// items (above everything of its layer), shows the item's pressed picture and
// runs its callback when that touch ends on the item. Menus work while their
// layer's touch switch is off and while the engine is paused.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Sprite;
class TouchListener;

class MenuItemImage : public Node {
 public:
  using Callback = std::function<void(Node* sender)>;
  // callbackName names the function for descriptions ("goHome").
  static MenuItemImage* create(const std::string& normalPicture, const std::string& pressedPicture,
                               Callback callback, std::string callbackName);

  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  void selected();
  void unselected();
  bool isSelected() const { return selected_; }
  void activate();
  const std::string& callbackName() const { return callbackName_; }
  Sprite* normalImage() const { return normal_; }
  Sprite* pressedImage() const { return pressed_; }

  const char* typeName() const override { return "MenuItemImage"; }
  void inspect(Inspector& out) const override;

 private:
  MenuItemImage();
  Sprite* normal_ = nullptr;   // children
  Sprite* pressed_ = nullptr;
  Callback callback_;
  std::string callbackName_;
  bool enabled_ = true;
  bool selected_ = false;
};

class Menu : public Node {
 public:
  static Menu* create(std::vector<MenuItemImage*> items);
  template <class... I>
  static Menu* create(I*... items) {
    return create(std::vector<MenuItemImage*>{items...});
  }
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

  const char* typeName() const override { return "Menu"; }

 private:
  Menu();
  MenuItemImage* itemAt(Vec2 world) const;
  bool touchBegan(Vec2 world);
  void touchMoved(Vec2 world);
  void touchEnded(Vec2 world);
  bool enabled_ = true;
  MenuItemImage* active_ = nullptr;
};

}  // namespace engine
