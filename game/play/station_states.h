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
constexpr int kGlassFilling = 1;
constexpr int kGlassFull = 255;

// A fries portion in its holder slot.
constexpr int kPortionEmpty = 0;
constexpr int kPortionFull = 255;

// Food kept in a warmer slot.
constexpr int kWarmerEmpty = 0;
constexpr int kWarm = 255;

// A burger's or hot dog's parts: its plate, top bun and fillings (patty,
// tomato, cabbage, sausage, ketchup). The bottom bun carries an order code
// instead (orders::), and is kSlotEmpty while its slot holds nothing.
constexpr int kPartAbsent = 0;
constexpr int kPartPresent = 255;
constexpr int kSlotEmpty = 0;

// A cupcake on its stand.
constexpr int kCupcakeGone = 0;
constexpr int kCupcakeOnStand = 255;

// A pay coin: on the counter once it is fully opaque.
constexpr int kCoinGone = 0;
constexpr int kCoinOnCounter = 255;

}  // namespace fryvale::states

// The order code rides on the opacity of a customer's icon and of the bottom
// bun of what is built for it (251 to 255 all look opaque); serving compares
// the two.
namespace fryvale::orders {

constexpr int kPlain = 255;
constexpr int kKetchup = 254;  // hot dog with ketchup
constexpr int kTomato = 253;   // burger with tomato
constexpr int kCabbage = 252;  // burger with cabbage
constexpr int kBoth = 251;     // burger with tomato and cabbage

}  // namespace fryvale::orders
