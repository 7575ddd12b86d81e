#pragma once
// Uniform 32-bit random numbers (std::mt19937). Tests and scenarios may seed
// it and queue exact values that the next draws return.
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
 public:
  Random();
  uint32_t next();
  void seed(uint32_t s) { gen_.seed(s); }
  void seedFromSystem();
  void queue(uint32_t v) { queued_.push_back(v); }
  void clearQueue() { queued_.clear(); }
  size_t queued() const { return queued_.size(); }

 private:
  std::mt19937 gen_;
  std::deque<uint32_t> queued_;
};

}  // namespace engine
