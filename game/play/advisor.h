#pragma once
// The kitchen's advice: from what the play area shows, the one gesture a
// competent player makes next. The hint hand points at it and the automatic
// player makes it, so both judge alike. In order: collect coins; serve whoever has
// the least patience and something ready; get cooked food off the pans
// before it burns; add the toppings and fillings the orders ask for; throw
// burnt food away; keep the slots stocked with buns and the pans busy ahead
// of the orders; run the fryer; refill an empty cupcake stand when the coins
// allow; last, bin a finished burger or hot dog no order can take while it
// blocks a slot that one needs.
#include <optional>

#include "game/play/advisor_gesture.h"
#include "game/play/advisor_view.h"

namespace fryvale::advisor {

struct PlanOptions {
  // Cook and stock ahead of the orders; a weak player only reacts.
  bool ahead = true;
};

std::optional<Gesture> plan(const KitchenView& kitchen, const PlanOptions& options = {});

// The toppings an order code asks for.
struct Toppings {
  bool tomato = false, cabbage = false;
};
Toppings burgerToppings(int code);

}  // namespace fryvale::advisor
