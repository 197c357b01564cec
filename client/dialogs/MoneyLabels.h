#pragma once

namespace X7 {

// Shows the player's money anew in the bank, the bag and the market, in whichever stage they are.
void UpdateMoneyLabels();

}  // namespace X7
