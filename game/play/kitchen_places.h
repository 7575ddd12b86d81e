#pragma once
// Where things stand in the kitchen, in design coordinates (1024 x 768).
// The set-up puts every unit here, and play reads the same tables to drop
// food onto a unit or send it home again, so a place is written once.
// Offsets named "child" are in the parent sprite's own, unscaled space.
#include "engine/math.h"

namespace fryvale {

// A place in design coordinates, as the station tables give them.
struct DesignPoint {
  float x, y;
};

namespace places {

// --- counter -------------------------------------------------------------------
// Where customer i stands, and where everyone waits off the right edge.
constexpr DesignPoint kSeat[4] = {{190, 500}, {440, 500}, {690, 500}, {940, 500}};
constexpr DesignPoint kCustomerWaiting{1124, 500};
// Where a leaving customer walks to, off the left edge.
constexpr DesignPoint kCustomerGone{-200, 500};
constexpr engine::Vec2 kEmojiOnCustomer{65, 295};  // child

// The thought bubble of seat i, and its patience bar (child of the bubble).
constexpr DesignPoint kOrderBubble[4] = {{145, 544}, {395, 544}, {645, 544}, {895, 544}};
constexpr engine::Vec2 kPatienceBarInBubble{97, 90};  // child

// Where the order icons of seat i wait before the order tick arranges them.
constexpr DesignPoint kBurgerIcon[4] = {{55, 665}, {305, 665}, {555, 665}, {805, 665}};
constexpr DesignPoint kHotdogIcon[4] = {{58, 605}, {308, 605}, {558, 605}, {808, 605}};
constexpr DesignPoint kCokeIcon[4] = {{55, 545}, {305, 545}, {555, 545}, {805, 545}};
constexpr DesignPoint kChipsIcon[4] = {{55, 485}, {305, 485}, {555, 485}, {805, 485}};
constexpr DesignPoint kCupcakeIcon[4] = {{140, 680}, {390, 680}, {640, 680}, {890, 680}};

// The heights of an order's rows by how many items it has, and the x of the
// items of seat i (only the x of an item anchor is ever read).
constexpr int kOrderRowsOfThree[3] = {650, 595, 542};
constexpr int kOrderRowsOfTwo[2] = {630, 560};
constexpr int kOrderRowOfOne = 600;
constexpr float kOrderItemX[4] = {63, 313, 563, 813};

// Where the coin of a completed order appears, by seat.
constexpr DesignPoint kSeatCoin[4] = {{255, 490}, {495, 490}, {735, 490}, {975, 490}};

// --- cola and fries ----------------------------------------------------------
constexpr DesignPoint kCokeMachine{123.22f, 369.98f};
// Outlet places by the number of outlets (1..3); the dispenser picture of
// each level puts its nozzles elsewhere.
constexpr DesignPoint kStream[3][3] = {
    {{106.03f, 321.01f}},
    {{110.57f, 318.58f}, {57.72f, 321.5f}},
    {{137.48f, 306.58f}, {86.58f, 310.47f}, {33.4f, 312.1f}},
};
constexpr DesignPoint kGlass[3][3] = {
    {{103.11f, 285.02f}},
    {{110.25f, 287.61f}, {59.34f, 292.48f}},
    {{138.46f, 273.51f}, {84.55f, 275.62f}, {34.37f, 278.05f}},
};

constexpr DesignPoint kFryer{213.04f, 120.3f};
constexpr DesignPoint kOilBubble{204.28f, 125};
constexpr DesignPoint kFriesSlot[3] = {{251.95f, 285.99f}, {277.24f, 339.01f}, {299.29f, 388.46f}};

// --- assembly ------------------------------------------------------------------
constexpr DesignPoint kBurgerPlate[3] = {{368.68f, 265.08f}, {384.24f, 331.55f}, {396.56f, 389.92f}};
constexpr DesignPoint kBurgerPaper[3] = {{367.06f, 264.59f}, {380.68f, 332.52f}, {392.67f, 389.92f}};
constexpr DesignPoint kBurgerBun[3] = {{370.62f, 266.54f}, {384.57f, 331.55f}, {396.24f, 388.46f}};
constexpr DesignPoint kHotdogPlate[3] = {{497.08f, 264.59f}, {501.62f, 332.52f}, {502.92f, 389.43f}};
constexpr DesignPoint kHotdogPaper[3] = {{497.41f, 264.11f}, {500, 331.07f}, {502, 389.43f}};
constexpr DesignPoint kHotdogBun[3] = {{498.38f, 268.16f}, {501.95f, 337.06f}, {502.92f, 399.97f}};

// Burger lock k covers burger slot k + 1: slot 0 is never locked.
constexpr DesignPoint kBurgerLock[2] = {{381.65f, 333.98f}, {393.32f, 391.38f}};
constexpr DesignPoint kHotdogLock[3] = {{496.44f, 265.57f}, {500, 331.55f}, {502, 389.43f}};

constexpr DesignPoint kBunTray{393.65f, 141.7f};
constexpr DesignPoint kHotdogBunTray{569.72f, 142.19f};

// --- supplies ------------------------------------------------------------------
constexpr DesignPoint kDustbin{65.5f, 84.31f};
// The invisible zone over the bin's mouth that accepts dropped food.
constexpr DesignPoint kBinTarget{45, 151.75f};
constexpr DesignPoint kCupcakeTray{476.66f, 59.83f};

constexpr DesignPoint kKetchupBottle{617.38f, 426.88f};
constexpr DesignPoint kCabbagePlate{623.87f, 327.01f};
constexpr DesignPoint kTomatoPlate{635.22f, 250.16f};

// --- grill ---------------------------------------------------------------------
constexpr DesignPoint kBurgerPan[4] = {{761.68f, 218.22f}, {738.01f, 285.99f}, {720.82f, 347.93f}, {701.37f, 404.35f}};
constexpr DesignPoint kHotdogPan[4] = {{865.76f, 234.6f}, {835.93f, 294.59f}, {806.42f, 354.41f}, {781.46f, 404.83f}};
constexpr DesignPoint kWarmer[4] = {{962.39f, 237.68f}, {921.86f, 301.56f}, {884.57f, 358.95f}, {852.47f, 411.32f}};

// With one or two warmer slots the food lies on the warmer sprite itself;
// with three or four it has places of its own.
constexpr DesignPoint kWarmerFoodWithThree[3] = {{965.63f, 250.16f}, {925.43f, 313.56f}, {888.46f, 368.52f}};
constexpr DesignPoint kWarmerFoodWithFour[4] = {{963.36f, 248.06f}, {921.21f, 312.1f}, {885.54f, 367.38f}, {851.82f, 418.29f}};

constexpr DesignPoint kPattyOnPan[4] = {{756.49f, 226.17f}, {735.09f, 295.56f}, {717.58f, 357.49f}, {697.8f, 412.94f}};
constexpr DesignPoint kSausageOnPan[4] = {{863.49f, 239.14f}, {834.63f, 301.56f}, {805.13f, 360.41f}, {781.46f, 409.37f}};
constexpr engine::Vec2 kPattySmoke{33.72f, 48.96f};    // child
constexpr engine::Vec2 kSausageSmoke{44.1f, 34.05f};  // child

constexpr DesignPoint kBeefTray{783.08f, 126.78f};
constexpr DesignPoint kSausageTray{893.97f, 142.19f};

// The fry machine and the two ends of its chutes.
constexpr DesignPoint kFryMachine{781.13f, 322.47f};
constexpr DesignPoint kMachineBeefIn{706.23f, 436.77f};
constexpr DesignPoint kMachineBeefOut{770.43f, 237.68f};
constexpr DesignPoint kMachineSausageIn{770, 435.31f};
constexpr DesignPoint kMachineSausageOut{853, 249.68f};

}  // namespace places
}  // namespace fryvale
