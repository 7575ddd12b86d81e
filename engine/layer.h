#pragma once
// A screen's layer. Its two switches gate its own handlers: the touch switch
// the touch listeners registered on it, the back-key switch its key listeners.
#include "engine/node.h"

namespace engine {

class Inspector;

class Layer : public Node {
 public:
  static Layer* create();
  // Fills the window; answers whether set-up succeeded.
  virtual bool init();

  void setTouchSwitch(bool on) { touchSwitch_ = on; }
  bool touchSwitch() const { return touchSwitch_; }
  void setBackKeySwitch(bool on) { backKeySwitch_ = on; }
  bool backKeySwitch() const { return backKeySwitch_; }

  // A screen that can be paused answers true: Escape is its pause key there
  // (kKeyPause) instead of the back key.
  virtual bool pausesOnEscape() const { return false; }

  // Class name of the screen ("MainScreen", "PlayArea", ...).
  virtual const char* screenName() const { return "Layer"; }
  // Writes every field of the screen (for the scenario runner's dump).
  virtual void inspectFields(Inspector&) const {}

  const char* typeName() const override { return "Layer"; }

 protected:
  Layer();

 private:
  bool touchSwitch_ = false;
  bool backKeySwitch_ = false;
};

}  // namespace engine
