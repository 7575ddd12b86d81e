/*
 * Holds a title and a size in points, 1024 by 768 unless create is given another; changing either
 * only changes the stored value and calls nothing.
 */
#pragma once
// The drawing view: title and size in points.
#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

class View {
 public:
  static std::unique_ptr<View> create(const std::string& title, Size sizeInPoints = Size(1024, 768)) {
    return std::make_unique<View>(title, sizeInPoints);
  }
  View(std::string title, Size s) : title_(std::move(title)), size_(s) {}
  const std::string& title() const { return title_; }
  void setTitle(const std::string& t) { title_ = t; }
  Size frameSize() const { return size_; }
  void setFrameSize(Size s) { size_ = s; }

 private:
  std::string title_;
  Size size_;
};

}  // namespace engine
