#pragma once
// The states the stations keep in their sprites' opacity. The touch code
// compares them exactly, so they are written here once.
namespace fryvale::states {

// Food on a pan.
constexpr int kPanEmpty = 0;
constexpr int kCooking = 255;  // cannot be picked up yet
constexpr int kCooked = 254;   // its burn timer may still be pending
constexpr int kBurnt = 253;

// A glass's liquid: 0 empty, 1..254 filling, 255 full.
constexpr int kGlassEmpty = 0;
constexpr int kGlassFull = 255;

// A fries portion in its holder slot.
constexpr int kPortionEmpty = 0;
constexpr int kPortionFull = 255;

}  // namespace fryvale::states
