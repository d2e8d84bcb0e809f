#pragma once

#include "framework/storage/StorageManagerBase.h"

namespace CopperleafSDK {

// The game's storage manager: the selected shop items and one spare value.
class StorageManager : public StorageManagerBase {
public:
    static int ExtendedVariablePersistent();
    static void SetExtendedVariablePersistent(int i_Value);

    // Index of the selected item of each shop item type, stored under the type's name.
    static int SelectedFist();
    static int SelectedBody();
    static int SelectedWeapon();
};

}  // namespace CopperleafSDK
