/*
 * Follows money changes while enabled. Enabling also shows the stored amount at once, without a
 * pop, because changes made while it was disabled were not heard.
 */
#include "framework/ui/MoneyUpdater.h"

#include "framework/storage/StorageManagerBase.h"

namespace CopperleafSDK {

void MoneyUpdater::OnEnable() {
    StorageManagerBase::OnMoneyAmountChanged.Add(this, &MoneyUpdater::MoneyChanged);
    SetMoney(StorageManagerBase::PlayerMoney(), false);
}

void MoneyUpdater::OnDisable() { StorageManagerBase::OnMoneyAmountChanged.Remove(this, &MoneyUpdater::MoneyChanged); }

void MoneyUpdater::MoneyChanged(int i_Value) { SetMoney(i_Value, AutoPopAnimation); }

}  // namespace CopperleafSDK
