#include "client/dialogs/MoneyLabels.h"

#include "client/dialogs/CtUIBank.h"
#include "client/dialogs/CtUIItemBag.h"
#include "client/dialogs/CtUIMarket.h"

namespace X7 {

void UpdateMoneyLabels() {
    if (CtUIBank* bank = CtUIBank::GetCurrent()) bank->UpdateCarriedMoney();
    if (CtUIItemBag* bag = CtUIItemBag::GetCurrent()) bag->UpdateMoney();
    if (CtUIMarket* market = CtUIMarket::GetCurrent()) market->UpdateMoney();
}

}  // namespace X7
