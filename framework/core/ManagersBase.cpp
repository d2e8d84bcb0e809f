#include "framework/core/ManagersBase.h"

#include "framework/core/Managers.h"

#include "engine/core/GameObject.h"
#include "framework/storage/StorageManager.h"

namespace CopperleafSDK {
namespace {
template <typename T>
void FillIfEmpty(engine::Ref<T>& field, engine::GameObject& root) {
    if (!field) field = root.GetComponentInChildren<T>(true);
}
}  // namespace

void ManagersBase::Reset() {
    // The other managers join this list as they are built.
    FillIfEmpty(Storage, gameObject());
}

}  // namespace CopperleafSDK
