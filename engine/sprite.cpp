/*
 * A node that shows one picture from the director's texture cache, holding one reference to its
 * texture from setPicture until the next picture or destruction, and taking its content size from
 * it.
 */
#include "engine/sprite.h"

#include "engine/director.h"
#include "engine/inspector.h"
#include "engine/texture_cache.h"

namespace engine {

Sprite::Sprite() { anchor_ = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() {
  if (texture_ != nullptr) texture_->release();
}

Sprite* Sprite::create(const std::string& picture) {
  auto* s = new Sprite();
  s->setPicture(picture);
  return static_cast<Sprite*>(Director::instance().poolNode(s));
}

void Sprite::setPicture(const std::string& picture) {
  Texture* t = Director::instance().textureCache().addImage(picture);
  // Retained before the old one is released: if both are the same texture, its count cannot drop
  // to zero in between.
  t->retain();
  if (texture_ != nullptr) texture_->release();
  texture_ = t;
  picture_ = picture;
  setContentSize(t->size());
}

void Sprite::inspect(Inspector& out) const {
  out.value("picture", picture_);
  Node::inspect(out);
}

}  // namespace engine
