#pragma once
// A picture on screen, by file name through the texture cache.
#include <string>

#include "engine/node.h"

namespace engine {

class Texture;

class Sprite : public Node {
 public:
  static Sprite* create(const std::string& picture);
  ~Sprite() override;

  // Re-pictures the sprite; its content size becomes the new picture's size.
  void setPicture(const std::string& picture);
  const std::string& pictureName() const { return picture_; }
  Texture* texture() const { return texture_; }

  const char* typeName() const override { return "Sprite"; }
  void inspect(Inspector& out) const override;

 protected:
  Sprite();

 private:
  std::string picture_;
  Texture* texture_ = nullptr;
};

}  // namespace engine
